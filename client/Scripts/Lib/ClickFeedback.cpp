/*
 * Passes a click on this object to the shared press feedback.
 */
#include "client/Scripts/Lib/ClickFeedback.h"

#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ClickFeedback);

void ClickFeedback::OnClick(engine::PointerEvent&) { PressFeedback(&object()); }
