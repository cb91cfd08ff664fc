#pragma once

#include "client/Scripts/Stage/Combat/Pursuer.h"

class DestroyMonsterTime;
class HPBarManager;

namespace engine {
class Animator;
}

// How an ordinary monster moves.
class FollowPlayer : public Pursuer {
public:
    enum Type { kChases, kStands, kChasesWhenNear, kTurnsAndChasesWhenNear, kTurnsWhenNear };

    void OnTriggerEnter(engine::Object& other) override;

    int monsterType = kChases;
    float monsterSpeed = 0, rotationSpeed = 0;
    float detectionRadius = 2;
    // Further from the character than this, it does not animate, and so does not shoot.
    float animationRadius = 20;

private:
    void OnStart() override;
    void OnFrame() override;
    void Turn();

    engine::Handle<DestroyMonsterTime> health;
    engine::Handle<HPBarManager> bar;
    engine::Handle<engine::Animator> animator;
    float _monsterSpeed = 0, distanceToPlayer = 0;
    int monsterState = 0;
    // 0 until it starts: a cube that it is placed on is removed.
    int isTriggerSugar = 0;
};
