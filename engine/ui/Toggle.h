#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {

// A check box or switch. A click turns it over, and it shows one of two faces.
class Toggle : public Component, public ClickHandler {
public:
    bool isOn = false;  // Code changes it with SetIsOn.
    Handle<Object> onFace, offFace;
    Event onValueChanged;

    // Runs the handlers when the value changes.
    void SetIsOn(bool on);

    void OnClick(PointerEvent&) override { SetIsOn(!isOn); }

private:
    void OnEnable() override { ShowFace(); }
    void ShowFace();
};

}  // namespace engine
