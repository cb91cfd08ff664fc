#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// A button that goes back to the title scene.
class RetryGame : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(engine::PointerEvent&) override;
};
