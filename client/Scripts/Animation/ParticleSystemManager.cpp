/*
 * Switches the particle systems once, at the start; any that are added below the object later keep
 * their own setting.
 */
#include "client/Scripts/Animation/ParticleSystemManager.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ParticleSystemManager);

void ParticleSystemManager::OnStart() {
    for (engine::ParticleSystem* particles : object().GetAllInChildren<engine::ParticleSystem>())
        particles->unscaled = true;
}
