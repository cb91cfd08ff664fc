/*
 * Adds a small turn to the local rotation each frame, normalizing the result so that rounding
 * errors do not build up.
 */
#include "client/Scripts/Animation/AnimationLocalRotation.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(AnimationLocalRotation, rotationSpeed, rotationAxis);

void AnimationLocalRotation::OnFrame() {
    const engine::Quat turn = engine::Euler(rotationAxis * rotationSpeed * DeltaTime());
    object().SetLocalRotation(glm::normalize(object().LocalRotation() * turn));
}
