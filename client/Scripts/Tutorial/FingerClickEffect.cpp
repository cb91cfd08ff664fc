#include "client/Scripts/Tutorial/FingerClickEffect.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(FingerClickEffect, offset, clickMoveDistance, clickSpeed);

namespace {

// Less than this is only a button's own pulse.
constexpr float kNoticeableMove = 12;
// How far the hand reaches to the right of what it points at.
constexpr float kHandReach = 260;

}  // namespace

void FingerClickEffect::SetTarget(engine::RectTransform* ui) {
    targetUI = ui;
    if (!targetUI || !object().IsActive()) return;
    PositionAtTarget();
    StartClickAnimation();
}

void FingerClickEffect::PositionAtTarget() {
    pointedAt_ = targetUI->ScreenCenter();
    object().SetPosition({pointedAt_ + offset, 0});
    const bool atRightEdge = pointedAt_.x > world().screen().Size().x - kHandReach;
    object().SetLocalScale({atRightEdge ? -1 : 1, 1, 1});
}

void FingerClickEffect::StartClickAnimation() {
    if (clickTween) clickTween->Kill();
    clickTween =
        &engine::TweenLocalMove(object(), object().LocalPosition() - engine::kUp * clickMoveDistance, clickSpeed)
             .Eased(engine::Ease::InOutSine)
             .Loops(engine::Tween::kForever, engine::LoopType::Yoyo);
}

void FingerClickEffect::OnDisable() {
    if (clickTween) clickTween->Kill();
}

// A target in a popup that is still opening has not yet come to rest.
void FingerClickEffect::OnFrame() {
    if (targetUI && glm::distance(targetUI->ScreenCenter(), pointedAt_) > kNoticeableMove) SetTarget(targetUI);
}
