#pragma once

#include "engine/scene/Component.h"

// Turns a model on show about the vertical while a finger that came down on its collider moves sideways.
class PetDrag3Dshow : public engine::Component {
public:
    float rotationSpeed = 8;

private:
    void OnFrame() override;

    engine::Vec2 lastTouchPosition{0};
    // The finger came down on this model, and it has not been lifted since.
    bool isTarget = false, isDragging = false;
};
