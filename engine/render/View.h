#pragma once

#include "engine/core/Math.h"

namespace engine {

// Where a picture is taken from and through what lens.
struct View {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    bool orthographic = false;
    // Half of what is seen across and upward: in world units when orthographic, otherwise at a distance of 1.
    Vec2 halfSize{1};
    float nearPlane = 0.3f, farPlane = 1000;

    // The view in which a world position is a screen point.
    static View Overlay(Vec2 screenSize);

    // From the world to GL's clip space.
    Mat4 Matrix() const;
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - position); }
    Vec2 HalfSizeAt(float depth) const { return orthographic ? halfSize : halfSize * depth; }
    // Whether any of the box may be in the picture.
    bool Sees(const Bounds& bounds) const;
};

}  // namespace engine
