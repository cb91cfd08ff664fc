#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// Lies over a button until a user level is reached or a stage is cleared, and says so when pressed. It decides once,
// when it is created; with both conditions set, the stage counts.
class LockSetting : public engine::Component, public engine::PressHandler {
public:
    bool isLevel = false, isStage = false;
    int levelRequire = 0, stageRequire = 0;

    void OnPointerDown(engine::PointerEvent&) override;

private:
    void OnCreate() override;
};
