/*
 * Swells the object by a fixed step per frame: about 200 frames to a peak of 1 + 1.8 * 0.2 = 1.36,
 * then back.
 */
#include "client/Scripts/Animation/BounceAnimation.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(BounceAnimation, time, _size);

void BounceAnimation::OnStart() { curScale = object().LocalScale(); }

void BounceAnimation::OnFrame() {
    constexpr float kStep = 0.001f;
    constexpr float kPeriod = 0.2f;
    time = time >= kPeriod ? kStep : time + kStep;
    object().SetLocalScale(curScale * (1 + _size * time));
}
