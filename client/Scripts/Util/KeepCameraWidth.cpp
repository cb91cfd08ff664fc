/*
 * Widens the camera's view on narrow screens, always from the values saved at creation, so that
 * the widening does not add up over frames.
 */
#include "client/Scripts/Util/KeepCameraWidth.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(KeepCameraWidth);

namespace {

constexpr float kDesignAspect = 9.0f / 16;

}  // namespace

// An aspect of 0.45 gives 0.5625 / 0.45 = 1.25.
float KeepCameraWidth::Widening(float aspect) { return std::max(kDesignAspect / aspect, 1.0f); }

void KeepCameraWidth::OnCreate() {
    const engine::Camera& camera = object().Need<engine::Camera>();
    fieldOfView_ = camera.fieldOfView;
    orthographicSize_ = camera.orthographicSize;
}

void KeepCameraWidth::OnLateFrame() {
    engine::Camera& camera = object().Need<engine::Camera>();
    const float widening = Widening(camera.Aspect());
    camera.orthographicSize = orthographicSize_ * widening;
    // The visible height grows with the tangent of half the angle, not with the angle.
    camera.fieldOfView = 2 * std::atan(std::tan(fieldOfView_ / 2 * engine::kDegToRad) * widening) / engine::kDegToRad;
}
