/*
 * Plays the launch sound at the start if the character is nearer than kEarshot and there is a clip
 * to play. Damage and skill id are just carried here, for the monster to read.
 */
#include "client/Scripts/Stage/Combat/PlayerSkillDamageController.h"

#include "client/Scripts/Lib/AudioManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(PlayerSkillDamageController, skillId, damage, MissileSoundClip, maxMissileSoundsPerMonster);

namespace {

constexpr float kEarshot = 5;

}  // namespace

void PlayerSkillDamageController::OnStart() {
    if (!player || DistanceToPlayer() >= kEarshot || !MissileSoundClip || !MissileSoundClip.Get()) return;
    if (currentMissileSounds < maxMissileSoundsPerMonster) Run(PlayLaunchSound());
}

engine::Routine PlayerSkillDamageController::PlayLaunchSound() {
    AudioManager::Instance->PlaySound(MissileSoundClip, object().Position());
    ++currentMissileSounds;
    // The sound stays in the count for the length of its clip.
    co_await engine::Seconds{MissileSoundClip.Get()->Length()};
    --currentMissileSounds;
}
