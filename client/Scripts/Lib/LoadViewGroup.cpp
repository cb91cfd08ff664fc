/*
 * Switches the view group after the wait, first closing the popup where that applies. Without a
 * ViewManager no group changes.
 */
#include "client/Scripts/Lib/LoadViewGroup.h"

#include "client/Scripts/Lib/ViewManager.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(LoadViewGroup, DelayedButton, viewGroupNum, serverCheck, IsBtnOnPopup);

void LoadViewGroup::Act() {
    if (!serverCheck && IsBtnOnPopup == 1) object().parent()->SetActive(false);
    if (ViewManager* views = world().Find<ViewManager>()) views->ViewGroupChange(viewGroupNum);
}
