/*
 * Sets up a paused, replayable move whose end is fixed at creation, while its start is read when
 * it first runs.
 */
#include "engine/anim/TweenAnimation.h"

#include "engine/scene/Fields.h"

namespace engine {

BOOST_DESCRIBE_ENUM(Ease, Linear, OutQuad, InOutSine)
ENGINE_COMPONENT(TweenAnimation, id, by, duration, delay, ease);

void TweenAnimation::OnCreate() {
    TweenLocalMove(object(), object().LocalPosition() + by, duration)
        .Named(id)
        .Eased(ease)
        .Delayed(delay)
        .Kept()
        .Paused();
}

}  // namespace engine
