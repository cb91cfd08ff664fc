/*
 * Sets the label's alpha from a running time: from 1 down to 0.7, a jump to 0.3, then up to 1
 * again.
 */
#include "client/Scripts/Animation/AnimBlink.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"

ENGINE_COMPONENT(AnimBlink);

void AnimBlink::OnFrame() {
    constexpr float kFadeSeconds = 0.3f;
    object().Need<engine::Label>().color =
        engine::kWhite.WithAlpha(engine::Clamp01(time < kFadeSeconds ? 1 - time : time));
    if (time > 1) time = 0;
    time += DeltaTime();
}
