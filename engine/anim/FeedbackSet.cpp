/*
 * Fires a set's one-shot effects, then runs the target's swell as a routine. Play() ends a running
 * swell before it reads the scale to return to, so a half-swollen scale is not taken for the rest
 * scale.
 */
#include "engine/anim/FeedbackSet.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

const Curve kPunch{{{0, 0}, {0.2f, 1}, {0.55f, -0.35f}, {0.8f, 0.12f}, {1, 0}}};

}  // namespace

ENGINE_COMPONENT(FeedbackSet, shake, flash, target, punch, spawn, seconds);
ENGINE_HANDLERS(FeedbackSet, Play);

void FeedbackSet::Play() {
    if (Camera* camera = Camera::Main(world())) {
        if (shake > 0) camera->Shake(shake, seconds);
        if (flash.a > 0) camera->Flash(flash, seconds);
    }
    if (spawn) world().Instantiate(spawn, target ? target->Position() : object().Position());
    if (!target || punch == 0) return;
    EndPunch();
    restScale_ = target->LocalScale();
    punching_ = Run(Punch());
}

Routine FeedbackSet::Punch() {
    for (float time = 0; time < seconds && target; time += DeltaTime()) {
        // The curve peaks at a fifth of `seconds`: a `punch` of 0.5 gives 1.5 times the rest scale
        // there, and 0.825 times in the dip at 0.55.
        target->SetLocalScale(restScale_ * (1 + punch * kPunch.Evaluate(time / seconds)));
        co_await NextFrame{};
    }
    if (target) target->SetLocalScale(restScale_);
    punching_ = 0;
}

Routine PlayAfter(Handle<FeedbackSet> set, float delay) {
    if (delay > 0) co_await Seconds{delay};
    if (set) set->Play();
}

void FeedbackSet::EndPunch() {
    if (!punching_) return;
    Stop(std::exchange(punching_, 0));
    if (target) target->SetLocalScale(restScale_);
}

}  // namespace engine
