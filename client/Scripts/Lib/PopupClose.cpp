/*
 * Hides the popup as the action of a delayed button.
 */
#include "client/Scripts/Lib/PopupClose.h"

#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(PopupClose, DelayedButton, popup);

void PopupClose::Act() { popup->SetActive(false); }
