#pragma once

#include "engine/scene/World.h"

namespace engine {
class Animator;
class NavAgent;
}  // namespace engine

// A pet on the island. It wanders, now and then sits, eats or leaps, and sometimes carries a star to be tapped.
class AiPetMoving : public engine::Component {
public:
    float movementRadius = 10;
    // Seconds: between decisions, of a leap, and of sitting or eating.
    float actionInterval = 5, basicDuration = 5, sitEatDuration = 10;
    // 0 has all three actions, 1 only sits and eats, 2 only sits.
    int petType = 0;
    engine::Prefab starItemPrefabs;

    void PlayRandomAction();
    void SetRandomDestination();
    void EndAction();
    void ResetActionTimer() { actionTimer = actionInterval; }
    void StarItemSpawn();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void SetWalking(bool walking);

    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Animator> animator;
    float actionTimer = 0, actionDuration = 0;
    bool isActionPlaying = false;
    engine::Handle<engine::Object> starItem;
};
