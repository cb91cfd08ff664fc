/*
 * Does the vector, rotation and box arithmetic that the header only declares. Rotations are built
 * from an axis and an angle or from three perpendicular axes, and Normalized stands before both:
 * the zero vector it gives for a very short input is what the callers test for, to return a
 * defined rotation instead of dividing by zero.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;

// Expects -180 to 180, as atan2 gives it: -90 becomes 270.
float Wrap360(float degrees) {
    // Rounding must not turn an angle of zero into 359.99997.
    if (std::abs(degrees) < 1e-4f) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 centre{matrix * Vec4{Center(), 1}};
    const Vec3 half = Size() * 0.5f;
    Vec3 reach{0};
    // Adding the absolute parts of each transformed half axis finds the extent without visiting
    // eight corners. Half sizes of 1 and 1, turned by 45 degrees, reach about 1.41 both ways.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3{matrix[axis]}) * half[axis];
    return {centre - reach, centre + reach};
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Quat Nlerp(Quat a, Quat b, float t) {
    // A quaternion and its negation are the same rotation; flipping one makes the blend take the
    // shorter way.
    if (glm::dot(a, b) < 0) b = -b;
    t = Clamp01(t);
    return glm::normalize(a * (1 - t) + b * t);
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Vec2 Normalized(Vec2 v) { return Vec2{Normalized(Vec3{v, 0})}; }

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kShortest ? v / length : Vec3{0};
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float step) {
    const float distance = Distance(from, target);
    // The test for zero matters when the step is negative, where the division below would
    // otherwise be by zero.
    if (distance <= step || distance == 0) return target;
    return from + (target - from) * (step / distance);
}

// Solves the damped spring exactly for the time step, so a long frame does not overshoot from
// rest. From 0 to 1 with no velocity and both times 1, omega is 2, push is -2 and the result is
// about 0.59.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const float offset = current - target;
    const float push = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    return target + (offset + push) * decay;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    }
    return current;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{0} ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // This undoes the order used in Euler: forward.y is minus the sine of the pitch, while right.y
    // and up.y are the sine and cosine of the roll, both scaled by the cosine of the pitch.
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are one turn, which is reported as yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const Vec3 degrees = radians * kRadToDeg;
    return {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{0}) return kNoRotation;
    const Vec3 right = Normalized(glm::cross(up, forward));
    // Here `up` is zero or parallel to `forward`, so it cannot settle the roll.
    if (right == Vec3{0}) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // Opposite directions have no cross product, so a perpendicular axis is made from whichever of
    // x and y is not close to `from`.
    if (cosine < -0.999999f) return AngleAxis(180, glm::cross(from, std::abs(from.x) < 0.9f ? kRight : kUp));
    return glm::normalize(Quat{1 + cosine, glm::cross(from, to)});
}

float Angle(Quat a, Quat b) {
    // The sign is dropped because both signs mean one rotation, and the cutoff keeps rounding from
    // passing acos a value above 1.
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

}  // namespace engine
