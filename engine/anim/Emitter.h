#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Random.h"
#include "engine/render/Facing.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"

namespace engine {

class FieldContext;

// A number drawn anew for each particle. In content it is one number or [low, high].
struct Spread {
    float low = 0, high = low;

    float Draw(Random& random) const { return random.Range(low, high); }
};
void Decode(const Value& value, Spread& field, FieldContext& context);

// One kind of particle of an effect: when and where it is born, how it moves and what it looks like. Lengths are in
// the object's units, times in seconds, angles in degrees.
struct Emitter {
    // Where particles start, within `radius`, and which way `speed` sends them.
    enum class Shape {
        Sphere,  // Inside a ball; outward.
        Shell,   // On its surface; outward.
        Ring,    // On a circle in the x-z plane; outward.
        Disc,    // Inside that circle; upward, within `spread`.
        Box,     // Inside `box`; upward, within `spread`.
    };

    Asset<Sprite> sprite;
    // Instead of a sprite. It tumbles about an axis of its own.
    Asset<Model> model;

    float delay = 0;
    int burst = 0;
    // Particles a second, for `duration` or, when that is 0, for ever.
    float rate = 0, duration = 0;
    // Starts as if it had been running for a while.
    bool prewarm = false;
    Spread life{1};

    Shape shape = Shape::Sphere;
    float radius = 0, spread = 0;
    Vec3 box{1}, at{0};
    Spread speed;
    // How fast `speed` dies away, per second.
    float drag = 0;
    Vec3 drift{0};
    // Pulls down in the world; below 0 it lifts.
    float gravity = 0;
    // Degrees a second about the object's y axis.
    float orbit = 0;
    // Leaves the particles behind when the object moves.
    bool world = false;

    Spread size{1}, angle, spin;
    // Width over height.
    float aspect = 1;
    // Each particle takes one of them.
    std::vector<Color> colors;
    // These three run over a particle's life, from 0 to 1, and multiply its size, colour and alpha.
    Curve grow{{{0, 1}}};
    Gradient tint{{{0, kWhite}}};
    Curve fade{{{0.6f, 1}, {1, 0}}};
    Facing facing = Facing::Camera;
    bool additive = false;
};

}  // namespace engine
