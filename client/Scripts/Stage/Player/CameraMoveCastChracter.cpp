/*
 * Sets itself at a fixed offset from the player late in the frame, and only then turns to look at
 * the player.
 */
#include "client/Scripts/Stage/Player/CameraMoveCastChracter.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(CameraMoveCastChracter);

namespace {

const engine::Vec3 kCameraOffset{-1.5f, 5, -1.6f};

}  // namespace

void CameraMoveCastChracter::OnLateFrame() {
    object().SetPosition(player->Position() + kCameraOffset);
    object().LookAt(player->Position());
}
