/*
 * Registers the component as the shared Instance when it is created.
 */
#include "client/Scripts/Lobby/ClothManager.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ClothManager, VeilObject);

void ClothManager::OnCreate() { engine::ClaimInstance(Instance, this); }
