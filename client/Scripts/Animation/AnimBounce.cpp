/*
 * Derives a scale from the time since resetAnim, always starting from the saved one, so bounces
 * cannot add up.
 */
#include "client/Scripts/Animation/AnimBounce.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(AnimBounce, _size, _upSizeTime);
ENGINE_HANDLERS(AnimBounce, resetAnim);

void AnimBounce::OnStart() {
    // With the defaults, 5 lies past the 0.2 seconds of a bounce, so none plays at the start.
    time = _size;
    curScale = object().LocalScale();
}

void AnimBounce::OnFrame() {
    engine::Vec3 scale = curScale;
    if (time <= 2 * _upSizeTime) {
        // Rises, then mirrors: the default peak, at 0.1 seconds, is 1 + 5 * 0.1 = 1.5.
        scale *= 1 + _size * (time <= _upSizeTime ? time : 2 * _upSizeTime - time);
        time += DeltaTime();
    }
    if (scale != object().LocalScale()) object().SetLocalScale(scale);
}
