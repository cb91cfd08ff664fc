#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
struct Touch;
}

// The island's camera. A drag orbits, and the wheel or a pinch zooms towards the land under the pointer; all of it is
// smoothed. It rests while the pointer is over the interface.
class CameraControlForest : public engine::Component {
public:
    // Degrees a second for each screen point of a drag.
    float rotationSpeed = 15;
    float dragSmoothTime = 0.3f;
    // World units for a step of the wheel.
    float zoomSpeed = 10;
    // How many such steps a screen point of a pinch counts as.
    float stepsPerPinchPoint = 1;
    // For the wheel; a pinch has twice these.
    float minDistance = 2, maxDistance = 100;
    float zoomSmoothTime = 0.2f;
    engine::Handle<engine::Object> target;
    float minVerticalAngle = 10, maxVerticalAngle = 45;

    engine::Vec3 currentRotation{0}, targetRotation{0};
    float currentDistance = 0, targetDistance = 0;
    engine::Vec3 focusPoint{0};

private:
    void OnStart() override;
    void OnFrame() override;
    void Drag(const engine::Touch* touch);
    void Pinch(const engine::Touch& first, const engine::Touch& second);
    void Scroll();
    void FocusOn(engine::Vec2 screenPoint);
    void SmoothDistance();

    engine::Vec3 rotationVelocity{0}, smoothFocusPoint{0}, focusVelocity{0};
    float distanceVelocity = 0;
    engine::Vec2 lastMousePosition{0};
    std::array<engine::Vec2, 2> lastTouchPositions{};
    bool isDragging = false, isPinching = false;
};
