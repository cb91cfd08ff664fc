/*
 * Shows the popup as the action of a delayed button.
 */
#include "client/Scripts/Lib/PopupLoad.h"

#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(PopupLoad, DelayedButton, serverCheck, popup);

void PopupLoad::Act() { popup->SetActive(true); }
