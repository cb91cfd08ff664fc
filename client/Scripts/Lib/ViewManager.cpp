/*
 * Switches one numbered group on and the others off, then refreshes the top bar.
 */
#include "client/Scripts/Lib/ViewManager.h"

#include "client/Scripts/Lib/CommonLibrary.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ViewManager, UI_Group, OBJ_Group);
ENGINE_HANDLERS(ViewManager, ViewGroupChange);

void ViewManager::ViewGroupChange(int groupNum) {
    for (int i = 0; i < std::ssize(UI_Group); ++i) {
        if (UI_Group[i]) UI_Group[i]->SetActive(i == groupNum);
        // OBJ_Group may be the shorter list, so the index is checked first.
        if (i < std::ssize(OBJ_Group) && OBJ_Group[i]) OBJ_Group[i]->SetActive(i == groupNum);
    }
    CommonLibrary::instance->TopBarRefresh(CommonLibrary::kAllCounters, true);
}
