#pragma once

#include <vector>

#include "engine/scene/Component.h"

// A trigger that sets blocks moving each time the character enters.
class TrapScript : public engine::Component {
public:
    void OnTriggerEnter(engine::Object& other) override;

    std::vector<engine::Handle<engine::Object>> trapObjects;
};
