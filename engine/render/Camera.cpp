/*
 * Turns the camera's settings into a View and converts points between world, screen and viewport
 * through it. Main picks the camera that counts. Shake and Flash only note a strength or colour
 * and a start time; ShakeOffset and FlashColor compute from the real clock what is left, so
 * nothing needs updating between frames.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Radians a second. Unrelated numbers, so that the shake follows no line.
const Vec2 kShakeRates{71, 53};

}  // namespace

ENGINE_COMPONENT(Camera, orthographic, orthographicSize, fieldOfView, nearPlane, farPlane, sky, skyTakesFog, order);

Camera* Camera::Main(const World& world) {
    Camera* oldest = nullptr;
    for (Camera* camera : world.FindAll<Camera>()) {
        if (!camera->enabled()) continue;
        if (camera->object().tag() == "MainCamera") return camera;
        if (!oldest) oldest = camera;
    }
    return oldest;
}

float Camera::Aspect() const { return world().screen().Aspect(); }

View Camera::GetView() const {
    // In perspective this is half the height at depth 1: a field of view of 90 degrees gives 1.
    const float half = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2);
    return {object().Position(), object().Rotation(), orthographic, {half * Aspect(), half}, nearPlane, farPlane};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const View view = GetView();
    const Vec3 local = view.ToLocal(point);
    // In perspective the size at depth 0 is zero, so the near plane's size stands in to avoid
    // dividing by it.
    const Vec2 fromCenter = Vec2(local) / view.HalfSizeAt(local.z == 0 ? nearPlane : local.z);
    return {(fromCenter + 1.f) / 2.f * world().screen().Size(), local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    return ViewportToWorldPoint({Vec2(point) / world().screen().Size(), point.z});
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const View view = GetView();
    return view.position + view.rotation * Vec3((Vec2(point) * 2.f - 1.f) * view.HalfSizeAt(point.z), point.z);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearPlane});
    return {origin, Normalized(ScreenToWorldPoint({point, farPlane}) - origin)};
}

void Camera::Shake(float strength, float seconds) {
    shakeStrength_ = strength;
    shake_ = {world().time().realNow, seconds};
}

void Camera::Flash(Color color, float seconds) {
    flashColor_ = color;
    flash_ = {world().time().realNow, seconds};
}

Vec3 Camera::ShakeOffset() const {
    const Vec2 phase = kShakeRates * static_cast<float>(world().time().realNow - shake_.start);
    // The rotation keeps the offset in the camera's own plane, across the view and not along it.
    return object().Rotation() * Vec3(std::sin(phase.x), std::cos(phase.y), 0) * shakeStrength_ * Remaining(shake_);
}

Color Camera::FlashColor() const { return flashColor_.WithAlpha(flashColor_.a * Remaining(flash_)); }

float Camera::Remaining(const Fade& fade) const {
    // Also covers a fade that was not started, and protects the division below. Half a second into
    // a two-second fade leaves 0.75.
    if (fade.seconds <= 0) return 0;
    return Clamp01(1 - static_cast<float>(world().time().realNow - fade.start) / fade.seconds);
}

}  // namespace engine
