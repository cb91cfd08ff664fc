#include "engine/anim/TweenAnimation.h"

#include "engine/scene/Fields.h"

namespace engine {

BOOST_DESCRIBE_ENUM(Ease, Linear, OutQuad, InOutSine, OutBack)
BOOST_DESCRIBE_ENUM(LoopType, Restart, Yoyo, Incremental)
BOOST_DESCRIBE_ENUM(TweenAnimation::Kind, Move, Rotate, Scale)
ENGINE_COMPONENT(TweenAnimation, id, kind, by, duration, delay, ease, loops, loopType, autoPlay);

void TweenAnimation::OnCreate() {
    Object& self = object();
    Tween& tween = kind == Kind::Move     ? TweenLocalMove(self, self.LocalPosition() + by, duration)
                   : kind == Kind::Rotate ? TweenLocalRotate(self, EulerAngles(self.LocalRotation()) + by, duration)
                                          : TweenScale(self, self.LocalScale() * by, duration);
    tween.Named(id).Eased(ease).Loops(loops, loopType).Delayed(delay).Kept();
    if (!autoPlay) tween.Paused();
}

}  // namespace engine
