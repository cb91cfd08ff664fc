#pragma once

#include "client/Scripts/Stage/Combat/Projectile.h"

// The damage of an enemy's shot, which hits once and is gone, or of an area, which hits on contact and then once a
// second.
class MissileMonsterDamageAndDestroyTime : public Projectile {
public:
    void SetDamage(int value) { _damage = value; }

    void OnTriggerEnter(engine::Object& other) override { Touch(other, true); }
    void OnTriggerStay(engine::Object& other) override { Touch(other, false); }

    // 0 stands for a deadly hit.
    int _damage = 0;
    // Above 0 for an area.
    int missileId = 0;
    float cooldownTime = 1;

private:
    void Touch(const engine::Object& other, bool entering);

    double lastHitTime = 0;
};
