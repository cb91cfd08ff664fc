/*
 * Aims its own object at the target first, then copies that object's place and rotation to the
 * linked camera, so the camera gets this frame's aim. Without a target the object keeps its
 * rotation.
 */
#include "engine/anim/VirtualCamera.h"

#include "engine/anim/RotationComposer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(RotationComposer, targetOffset);
ENGINE_COMPONENT(VirtualCamera, camera, lookAt, orthographicSize);

void VirtualCamera::OnLateFrame() {
    if (lookAt) {
        const auto* composer = Get<RotationComposer>();
        object().LookAt(lookAt->Position() + lookAt->Rotation() * (composer ? composer->targetOffset : Vec3(0)));
    }
    if (!camera) return;
    camera->object().SetPosition(object().Position());
    camera->object().SetRotation(object().Rotation());
    camera->orthographicSize = orthographicSize;
}

}  // namespace engine
