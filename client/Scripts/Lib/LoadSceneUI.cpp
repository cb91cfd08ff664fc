/*
 * Loads the named scene when the base class's wait ends.
 */
#include "client/Scripts/Lib/LoadSceneUI.h"

#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(LoadSceneUI, DelayedButton, scene_name);

void LoadSceneUI::Act() { world().LoadScene(scene_name); }
