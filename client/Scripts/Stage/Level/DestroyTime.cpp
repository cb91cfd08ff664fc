/*
 * Schedules the destruction of its own object once, at creation; an object with the smoke's exact
 * name takes its delay from the booster time plus the ability bonus.
 */
#include "client/Scripts/Stage/Level/DestroyTime.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(DestroyTime, deadTime);
ENGINE_HANDLERS(DestroyTime, DestroyMe, DestroyMeCancel);

void DestroyTime::OnCreate() {
    const bool isSmoke = object().name() == "Fx_Smoke(Clone)";
    if (isSmoke) boostertime = DataManager::userBoosterTime + Data().addAbilityBooster();
    CallAfter(isSmoke ? boostertime : deadTime, [this] { DestroyMe(); });
}

void DestroyTime::DestroyMe() { object().Destroy(); }
