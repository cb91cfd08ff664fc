/*
 * Reads the screen's aspect ratio once at the start, then scales the object to 0.84 in every frame
 * while that ratio exceeds 0.61.
 */
#include "client/Scripts/Util/TabletResize.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(TabletResize);

void TabletResize::OnStart() { sizeper = world().screen().Aspect(); }

void TabletResize::OnFrame() {
    constexpr float kWidestPhone = 0.61f;
    constexpr float kTabletScale = 0.84f;
    if (sizeper > kWidestPhone) object().SetLocalScale({kTabletScale, kTabletScale, 1});
}
