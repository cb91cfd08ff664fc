/*
 * Gives its body one velocity at creation: a random heading around the up axis, plus a fixed lift.
 */
#include "client/Scripts/Stage/Level/Scatter.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(Scatter, speed, lift);

void Scatter::OnCreate() {
    const Vec3 direction = AngleAxis(random().Range(0, 360), kUp) * kForward;
    // The square root favours higher speeds, which spreads the bodies evenly over a disc: a draw
    // of 0.25 gives half of speed.
    object().Need<Rigidbody>().velocity = direction * (speed * std::sqrt(random().Unit())) + kUp * lift;
}
