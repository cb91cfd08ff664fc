#pragma once

#include "engine/scene/Component.h"

// Tumbles the object about those of its own axes that are chosen: x first, then y, then z.
class RotateObject : public engine::Component {
public:
    float rotationSpeed = 30;  // Degrees a second.
    bool isX = true, isY = true, isZ = true;

private:
    void OnFrame() override;
};
