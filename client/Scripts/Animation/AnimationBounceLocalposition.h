#pragma once

#include "engine/scene/Component.h"

// Bobs the object between where it started and that place plus `targetOffset`.
class AnimationBounceLocalposition : public engine::Component {
public:
    engine::Vec3 targetOffset{0, 1, 0};
    float speed = 1;  // Radians a second.
    engine::Vec3 startPosition{0};
    engine::Vec3 animationMovementVector{0};

private:
    void OnStart() override;
    void OnFrame() override;
};
