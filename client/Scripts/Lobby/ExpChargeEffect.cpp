/*
 * Answers a collision by spawning the effect half a unit below the contact point, playing the
 * candy sound and destroying the object that hit.
 */
#include "client/Scripts/Lobby/ExpChargeEffect.h"

#include "client/Scripts/Lib/AudioManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ExpChargeEffect, effectPrefab);

void ExpChargeEffect::OnCollisionEnter(const engine::Collision& collision) {
    constexpr float kEffectDrop = 0.5f;
    world().Instantiate(effectPrefab, collision.point - engine::kUp * kEffectDrop);
    AudioManager::Instance->Play2DSound(AudioManager::Instance->SFX_CandyGet);
    collision.other.Destroy();
}
