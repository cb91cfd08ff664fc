#pragma once

#include <boost/describe/enum.hpp>

#include "engine/render/View.h"

namespace engine {

// How a sprite or a particle lies in space.
enum class Facing {
    Camera,     // Square to the view.
    Object,     // In its object's x-y plane.
    Flat,       // In its object's x-z plane, with its top towards +z.
    Upright,    // Along its object's y axis, and turned to the view about it.
    Stretched,  // Particles only: towards the view, with the picture's x axis along their movement.
};
BOOST_DESCRIBE_ENUM(Facing, Camera, Object, Flat, Upright, Stretched)

// The rotation whose x-y plane holds the picture.
inline Quat PlaneOf(Facing facing, Quat object, const View& view) {
    switch (facing) {
        case Facing::Object: return object;
        case Facing::Flat: return object * AngleAxis(90, kRight);
        case Facing::Upright: {
            const Vec3 up = object * kUp;
            return LookRotation(glm::cross(view.rotation * kRight, up), up);
        }
        default: return view.rotation;
    }
}

}  // namespace engine
