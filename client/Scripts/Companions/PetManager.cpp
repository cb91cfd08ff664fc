/*
 * Creates the level-up effect at a fixed position, gives it a scale of 2 and has it destroyed 3
 * seconds later.
 */
#include "client/Scripts/Companions/PetManager.h"

#include "engine/scene/Fields.h"

namespace {

const engine::Vec3 kEffectPosition{0, 0, -9};
constexpr float kEffectScale = 2;
constexpr float kEffectSeconds = 3;

}  // namespace

ENGINE_COMPONENT(PetManager, EffectLevelUp);
ENGINE_HANDLERS(PetManager, ShowEffectLevelUp);

void PetManager::ShowEffectLevelUpAndDestroy() {
    engine::Object* effect = world().Instantiate(EffectLevelUp, kEffectPosition);
    effect->SetLocalScale(kEffectScale);
    effect->DestroyAfter(kEffectSeconds);
}
