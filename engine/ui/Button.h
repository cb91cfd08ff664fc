#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {

// An element that can be clicked. It darkens while it is held. One that is switched off ignores touches but looks the
// same; one that is not interactable is also dimmed.
class Button : public Component, public PressHandler, public ClickHandler {
public:
    Event onClick;
    bool interactable = true;

    // What the button and all on it are multiplied by.
    Color Tint() const;

    void OnPointerDown(PointerEvent&) override { held_ = true; }
    void OnPointerUp(PointerEvent&) override { held_ = false; }
    void OnClick(PointerEvent&) override;

private:
    void OnDisable() override { held_ = false; }

    bool held_ = false;
};

}  // namespace engine
