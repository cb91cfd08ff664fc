#pragma once

#include "engine/scene/Component.h"

// For a panel that takes the place of another: hides that one whenever this one is shown.
class ReplacePanel final : public engine::Component {
public:
    engine::Handle<engine::Object> replaced;

private:
    void OnEnable() override;
};
