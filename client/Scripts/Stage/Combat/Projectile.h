#pragma once

#include "engine/scene/World.h"

// What the character's missiles and the enemies' shots share: a limited life, and a mark where they hit.
class Projectile : public engine::Component {
public:
    void DestroyMe() { object().Destroy(); }

    float deadTime = 0;
    engine::Prefab effectMissleHitPrefab;
    engine::Vec3 MissileHitLocalSize{1};

protected:
    Projectile() = default;
    void ShowHit() const;

private:
    void OnStart() override { object().DestroyAfter(deadTime); }
};
