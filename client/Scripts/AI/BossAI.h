#pragma once

#include "client/Scripts/AI/Boss.h"

// The first boss: a short swipe, a long stomp and a trail of shots, in a fixed order.
class BossAI : public Boss {
public:
    BossAI();

    float attack1Range = 5;
    int attack1Damage = 20;

private:
    void OnFrame() override { RotateTowardsPlayer(); }
    engine::Routine NextAttack() override;
    engine::Routine Attack1_Pattern();
    engine::Routine Attack2_Pattern();
};
