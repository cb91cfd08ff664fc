/*
 * Asks the shared CommonLibrary to refresh two of its counters on each enable.
 */
#include "client/Scripts/Lib/TopBarManager.h"

#include "client/Scripts/Lib/CommonLibrary.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(TopBarManager);

void TopBarManager::OnEnable() {
    CommonLibrary::instance->TopBarRefresh(CommonLibrary::kSugar | CommonLibrary::kCandy, true);
}
