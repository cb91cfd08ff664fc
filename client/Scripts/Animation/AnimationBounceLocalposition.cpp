/*
 * Places the object each frame by a sine of the clock, measured from its saved start, so no error
 * builds up.
 */
#include "client/Scripts/Animation/AnimationBounceLocalposition.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(AnimationBounceLocalposition, targetOffset, speed);

void AnimationBounceLocalposition::OnStart() { startPosition = object().LocalPosition(); }

void AnimationBounceLocalposition::OnFrame() {
    // Maps the sine's -1 to 1 onto 0 to 1, so the object never goes behind its start.
    animationMovementVector = targetOffset * static_cast<float>((std::sin(Now() * speed) + 1) / 2);
    object().SetLocalPosition(startPosition + animationMovementVector);
}
