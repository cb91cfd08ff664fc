/*
 * Hands the label to the canvas system when enabled, as no canvas holds it.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

ENGINE_SUBCOMPONENT(WorldLabel, Label, box, facesCamera);

void WorldLabel::OnEnable() { world().Get<CanvasSystem>().Add(*this); }

}  // namespace engine
