/*
 * Collects the animations below its object once, at the start, and advances those that are playing
 * by the real time of each frame. PlayAllAnimations and StopAllAnimations work on the same list,
 * so they reach nothing before the start, and animations added below the object later are left
 * out.
 */
#include "client/Scripts/Animation/UnscaledTimeAnimationManager.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(UnscaledTimeAnimationManager);
ENGINE_HANDLERS(UnscaledTimeAnimationManager, PlayAllAnimations, StopAllAnimations);

void UnscaledTimeAnimationManager::OnStart() {
    for (engine::Animation* animation : object().GetAllInChildren<engine::Animation>())
        animations.emplace_back(animation);
}

void UnscaledTimeAnimationManager::OnFrame() {
    for (engine::Animation* animation : animations) {
        if (animation && animation->IsPlaying()) animation->Advance(world().time().realDelta);
    }
}

void UnscaledTimeAnimationManager::PlayAllAnimations() {
    for (engine::Animation* animation : animations) {
        if (animation) animation->Play();
    }
}

void UnscaledTimeAnimationManager::StopAllAnimations() {
    for (engine::Animation* animation : animations) {
        if (animation) animation->Stop();
    }
}
