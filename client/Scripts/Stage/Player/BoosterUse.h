/*
 * Joins a scene component to the pointer interface, so that it acts on the press.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// The booster's button.
class BoosterUse : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(engine::PointerEvent&) override;
};
