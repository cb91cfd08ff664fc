#pragma once

#include "engine/scene/Component.h"

// Flies an enemy's shot straight to a point, where it ends.
class MissileObjectMoving : public engine::Component {
public:
    // Only type 1 flies; a shot of any other vanishes.
    void Initialize(int type, engine::Vec3 target, float missileSpeed);

private:
    void OnFrame() override;

    int missileType = 0;
    engine::Vec3 targetPosition{0};
    float speed = 0;
    bool isInitialized = false;
};
