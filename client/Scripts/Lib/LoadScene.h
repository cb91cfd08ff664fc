#pragma once

#include <string>

#include "engine/scene/Component.h"

// A scene link that stands in the world: it acts while the pointer is held on the collider of the named object.
class LoadScene : public engine::Component {
public:
    std::string scene_name, object_name;
    float waitTime = 0;

private:
    void OnFrame() override;
    engine::Routine LoadAfterWait();
};
