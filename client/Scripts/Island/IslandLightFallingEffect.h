#pragma once

#include "engine/scene/Component.h"

// Marks a falling light and notes where it would land. It moves nothing itself.
class IslandLightFallingEffect : public engine::Component {
public:
    float fallSpeed = 0.4f;
    engine::Vec3 targetPosition{0};

private:
    void OnCreate() override;
};
