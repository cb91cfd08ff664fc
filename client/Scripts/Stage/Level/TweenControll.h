#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// A trigger that works once, when the character enters: it plays, restarts or kills the level's tweens, and may open a
// door with some ceremony or begin the boss fight.
class TweenControll : public engine::Component {
public:
    void ProcessTween();
    void PlayAllTweens();
    void RestartAllTweens();
    void StopAllTweens();

    void OnTriggerEnter(engine::Object& other) override;

    std::vector<std::string> tweenIds;
    // 0 plays, 1 restarts, 2 kills.
    int type = 0;
    // "BossEnter", "BossEnter2", "DoorOpen" or anything else.
    std::string situation;
};
