/*
 * Hands the day flag to the world's IslandManager, which is looked up once, after the base class
 * has gathered its lamps.
 */
#include "client/lighting/LightManager.h"

#include "client/Scripts/Island/IslandManager.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(LightManager, DayNightCycle);

void LightManager::OnStart() {
    DayNightCycle::OnStart();
    islandManager = world().Find<IslandManager>();
}

void LightManager::Announce() {
    if (islandManager) islandManager->isDay = isDay;
}
