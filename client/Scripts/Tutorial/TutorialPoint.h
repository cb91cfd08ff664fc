#pragma once

#include <set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// An anchor of the tutorial on a button. At one of its steps it has the overlay point at the button, and a press then
// does what the button does and moves the tutorial on. Code that adds one sets its fields right away.
class TutorialPoint final : public engine::Component, public engine::PressHandler {
public:
    void OnPointerDown(engine::PointerEvent& event) override;

    std::vector<int> tutorialIds;
    // Whether the step is looked at only once, at the start, instead of every frame.
    bool isAwake = true;
    engine::Vec2 speechOffset{0, 100};
    engine::Vec2 speechPivot{0.5f, 0};

private:
    void OnStart() override;
    void OnFrame() override;
    bool IsAtOwnStep() const;
    void ShowIfDue();

    std::set<int> triggeredSet;
    int activeTutorialId = 0;
};
