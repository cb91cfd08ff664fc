/*
 * Passes a press on the button straight to the stage's useBooster, with no condition of its own.
 */
#include "client/Scripts/Stage/Player/BoosterUse.h"

#include "client/Scripts/Stage/gameManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(BoosterUse);

void BoosterUse::OnPointerDown(engine::PointerEvent&) { Stage().useBooster(); }
