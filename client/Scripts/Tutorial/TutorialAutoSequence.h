#pragma once

#include <map>

#include "engine/scene/Component.h"

// Moves the tutorial on from the steps that are only a pause between two lessons.
class TutorialAutoSequence final : public engine::Component {
private:
    void OnFrame() override;
    engine::Routine AdvanceAfter(int step, float seconds);

    // Seconds, by step.
    const std::map<int, float> tutorialDelays{{2, 3}, {4, 3}, {6, 3}, {24, 3}, {26, 3}};
    bool isTriggering = false;
};
