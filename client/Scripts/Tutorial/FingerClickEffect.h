#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

// The tutorial's finger, which taps below its target for as long as it is shown.
class FingerClickEffect final : public engine::Component {
public:
    void SetTarget(engine::RectTransform* ui);
    void PositionAtTarget();
    void StartClickAnimation();

    engine::Vec2 offset{0, -80};
    float clickMoveDistance = 20;
    float clickSpeed = 0.5f;  // Seconds each way.

private:
    void OnEnable() override { SetTarget(targetUI); }
    void OnDisable() override;
    void OnFrame() override;

    engine::Handle<engine::RectTransform> targetUI;
    engine::Handle<engine::Tween> clickTween;
    engine::Vec2 pointedAt_{0};
};
