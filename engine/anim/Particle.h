#pragma once

#include "engine/anim/Emitter.h"

namespace engine {

struct DrawList;

// A particle as it was born. Where it is later follows from its age alone, so nothing moves in frames that are not
// drawn.
struct Particle {
    // The space that a particle moves in: its object's, now or at its birth.
    struct Frame {
        Vec3 position;
        Quat rotation;
        float scale;
    };

    // `serial` counts the emitter's particles.
    Particle(const Emitter& emitter, unsigned serial, double birth, const Frame& frame, Random& random);

    void Draw(const Emitter& emitter, double now, const Frame& current, Color tint, DrawList& list) const;

    double birth;
    Frame birthFrame;
    float life, size, angle, spin;
    Vec3 start, velocity, axis;
    Color color;
};

}  // namespace engine
