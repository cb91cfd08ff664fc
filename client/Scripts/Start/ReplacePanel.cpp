/*
 * Hides another panel when this one appears; nothing here restores it.
 */
#include "client/Scripts/Start/ReplacePanel.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ReplacePanel, replaced);

void ReplacePanel::OnEnable() { replaced->SetActive(false); }
