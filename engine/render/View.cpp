#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace engine {

View View::Overlay(Vec2 screenSize) {
    constexpr float kReach = 4000;  // How far models may stand out of the screen, either way.
    return {Vec3(screenSize / 2.f, -kReach), kNoRotation, true, screenSize / 2.f, 0, 2 * kReach};
}

Mat4 View::Matrix() const {
    const Vec2 half = HalfSizeAt(nearPlane);
    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    return lens * Compose(ToLocal(Vec3(0)), Inverse(rotation), Vec3(1));
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = ToLocal(bounds.Center());
    const Vec3 extent = bounds.Size() / 2.f;
    // `normal` is in the view's own space and points out of the picture.
    const auto beyond = [&](Vec3 normal, float offset) {
        return glm::dot(normal, center) - glm::dot(glm::abs(rotation * normal), extent) > offset;
    };
    const Vec2 slope = orthographic ? Vec2(0) : halfSize;
    const Vec2 offset = halfSize - slope;
    return !(beyond({1, 0, -slope.x}, offset.x) || beyond({-1, 0, -slope.x}, offset.x) ||
             beyond({0, 1, -slope.y}, offset.y) || beyond({0, -1, -slope.y}, offset.y) ||
             beyond({0, 0, -1}, -nearPlane) || beyond({0, 0, 1}, farPlane));
}

}  // namespace engine
