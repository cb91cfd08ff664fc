/*
 * Anchors the object once to the screen's safe area, grown by the margin but kept within the
 * screen.
 */
#include "client/Scripts/Util/SafeAreaAdjust.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(SafeAreaAdjust, expandMargin);

void SafeAreaAdjust::OnStart() {
    const engine::Rect safe = world().screen().safeFraction;
    object().Need<engine::RectTransform>().SetAnchor(
        {glm::clamp(safe.min - expandMargin, 0.0f, 1.0f), glm::clamp(safe.max + expandMargin, 0.0f, 1.0f)});
}
