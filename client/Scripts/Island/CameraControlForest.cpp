/*
 * Orbits and zooms a camera around a focus point. Input only changes the wanted values: Drag the
 * rotation, Pinch and Scroll the distance, and both zooms also the focus through FocusOn. Damped
 * copies follow these, and OnFrame builds the camera's position from the copies alone. OnStart
 * takes the first values from the scene, so the view does not jump at the start.
 */
#include "client/Scripts/Island/CameraControlForest.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/EventSystem.h"

using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr float kDeadZone = 0.01f;
constexpr float kPinchLimitFactor = 2;

}  // namespace

ENGINE_COMPONENT(CameraControlForest, rotationSpeed, dragSmoothTime, zoomSpeed, stepsPerPinchPoint, minDistance,
                 maxDistance, zoomSmoothTime, target, minVerticalAngle, maxVerticalAngle);

void CameraControlForest::OnStart() {
    if (!target) return;
    currentRotation = targetRotation = engine::EulerAngles(object().Rotation());
    focusPoint = smoothFocusPoint = target->Position();
    currentDistance = targetDistance = engine::Distance(object().Position(), focusPoint);
}

void CameraControlForest::OnFrame() {
    // Returns before the smoothing too, so a glide under way halts and resumes when the pointer
    // leaves the interface.
    if (!target || world().Get<engine::EventSystem>().IsPointerOverInterface()) return;
    const std::vector<Touch>& touches = world().input().touches();
    if (!world().IsPhone()) {
        // Called in every such frame, with null when nothing is pressed, so the orbit glides on
        // after the button is released.
        Drag(world().input().FirstTouch());
        Scroll();
    } else if (touches.size() == 1) {
        Drag(&touches[0]);
    } else if (touches.size() == 2) {
        Pinch(touches[0], touches[1]);
    }

    smoothFocusPoint = engine::SmoothDamp(smoothFocusPoint, focusPoint, focusVelocity, zoomSmoothTime, DeltaTime());
    // Steps back from the focus against the view direction, by the damped distance.
    object().SetPosition(smoothFocusPoint - engine::Euler(currentRotation) * engine::kForward * currentDistance);
    object().LookAt(smoothFocusPoint);
}

void CameraControlForest::Drag(const Touch* touch) {
    if (!touch || touch->phase == TouchPhase::Ended) {
        // Also when the button went up over the interface, where this component did not see it.
        isDragging = false;
    } else if (touch->phase == TouchPhase::Began) {
        isDragging = true;
        lastMousePosition = touch->position;
    } else if (isDragging) {
        // The exchange stores the new position and yields the old one. With the defaults, 10
        // points within a frame of 1/60 second turn the camera by 10 * 15 / 60 = 2.5 degrees.
        const Vec2 turn =
            (touch->position - std::exchange(lastMousePosition, touch->position)) * rotationSpeed * DeltaTime();
        targetRotation.y += turn.x;
        // Only the pitch is limited. The yaw may grow past 360, so a full turn has no seam for the
        // damping to run back across.
        targetRotation.x = std::clamp(targetRotation.x - turn.y, minVerticalAngle, maxVerticalAngle);
    }
    currentRotation =
        engine::SmoothDamp(currentRotation, targetRotation, rotationVelocity, dragSmoothTime, DeltaTime());
}

void CameraControlForest::Pinch(const Touch& first, const Touch& second) {
    const auto either = [&](TouchPhase phase) { return first.phase == phase || second.phase == phase; };
    // Each new finger sets a fresh baseline, so the gap at first contact does not count as a zoom.
    if (either(TouchPhase::Began)) {
        lastTouchPositions = {first.position, second.position};
        isPinching = true;
        // Otherwise the finger that stays down longer would swing the camera by the gap between the two.
        isDragging = false;
    } else if (isPinching && either(TouchPhase::Moved)) {
        const auto [from, to] = std::exchange(lastTouchPositions, {first.position, second.position});
        // Positive when the fingers part. From 200 to 203 points the spread is 3, which with the
        // defaults brings the camera 3 * 1 * 10 = 30 units nearer, within the limits of 4 and 200.
        const float spread = engine::Length(first.position - second.position) - engine::Length(from - to);
        // Only parting fingers move the focus. Zooming out keeps the point looked at.
        if (spread > kDeadZone) FocusOn((from + to) / 2.f);
        targetDistance = std::clamp(targetDistance - spread * stepsPerPinchPoint * zoomSpeed,
                                    kPinchLimitFactor * minDistance, kPinchLimitFactor * maxDistance);
    } else if (either(TouchPhase::Ended)) {
        isPinching = false;
    }
    SmoothDistance();
}

void CameraControlForest::Scroll() {
    if (const float steps = world().input().wheel(); std::abs(steps) > kDeadZone) {
        FocusOn(world().input().pointer());
        targetDistance = std::clamp(targetDistance - steps * zoomSpeed, minDistance, maxDistance);
    }
    SmoothDistance();
}

void CameraControlForest::FocusOn(Vec2 screenPoint) {
    const engine::Ray ray = object().Need<engine::Camera>().ScreenPointToRay(screenPoint);
    // A ray that hits nothing, such as one into the sky, leaves the focus where it was.
    if (const auto hit = world().Get<engine::Physics>().Raycast(ray)) focusPoint = hit->point;
}

void CameraControlForest::SmoothDistance() {
    currentDistance =
        engine::SmoothDamp(currentDistance, targetDistance, distanceVelocity, zoomSmoothTime, DeltaTime());
}
