/*
 * Multiplies one small turn for each chosen axis onto the local rotation every frame.
 */
#include "client/Scripts/Animation/RotateObject.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RotateObject, rotationSpeed, isX, isY, isZ);

void RotateObject::OnFrame() {
    const float degrees = rotationSpeed * DeltaTime();
    engine::Quat rotation = object().LocalRotation();
    // Each turn is applied on the right, so it acts about the object's axes as the earlier turns
    // have left them.
    if (isX) rotation *= engine::AngleAxis(degrees, engine::kRight);
    if (isY) rotation *= engine::AngleAxis(degrees, engine::kUp);
    if (isZ) rotation *= engine::AngleAxis(degrees, engine::kForward);
    object().SetLocalRotation(glm::normalize(rotation));
}
