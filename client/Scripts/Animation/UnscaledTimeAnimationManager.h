#pragma once

#include <vector>

#include "engine/anim/Animation.h"

// Moves the animations below its object by real time, which keeps the pause popup alive while game time stands still.
class UnscaledTimeAnimationManager : public engine::Component {
public:
    void PlayAllAnimations();
    void StopAllAnimations();

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<engine::Handle<engine::Animation>> animations;
};
