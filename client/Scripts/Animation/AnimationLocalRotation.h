#pragma once

#include "engine/scene/Component.h"

// Spins the object about its own axes, each in the proportion that `rotationAxis` gives it.
class AnimationLocalRotation : public engine::Component {
public:
    float rotationSpeed = 30;  // Degrees a second.
    engine::Vec3 rotationAxis{0, 1, 0};

private:
    void OnFrame() override;
};
