#pragma once

#include "engine/core/Resources.h"
#include "engine/scene/Component.h"

namespace engine {

class Template;

// A prepared answer to a big moment. Each effect that is set takes part when the set is played.
class FeedbackSet : public Component {
public:
    // How far the main camera shakes, in world units.
    float shake = 0;
    // Covers the main camera's picture, and fades.
    Color flash{1, 1, 1, 0};
    // Swells to 1 + `punch` times its size, and springs back.
    Handle<Object> target;
    float punch = 0;
    // A copy is placed at the target, or without one at this object.
    Asset<Template> spawn;
    float seconds = 0.35f;

    void Play();

private:
    void OnDisable() override { EndPunch(); }
    Routine Punch();
    void EndPunch();

    RoutineId punching_ = 0;
    Vec3 restScale_{1};
};

// Plays the set once `delay` seconds of game time have passed, or at once for none, unless it is gone by then. Whoever
// runs it owns the wait.
Routine PlayAfter(Handle<FeedbackSet> set, float delay);

}  // namespace engine
