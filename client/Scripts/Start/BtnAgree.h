#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Toggle;
}

// The agree button of the terms. It closes their popup once both boxes are ticked.
class BtnAgree final : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(engine::PointerEvent& event) override;

    engine::Handle<engine::Toggle> CheckBoxAgree, CheckBoxPrivacy;
    float waitTime = 0;
};
