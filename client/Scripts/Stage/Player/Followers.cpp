/*
 * Places four kinds of companions by the character's position in each frame: the camera, the
 * smoke, the hovering object and the effect beside it. Nothing is carried over between frames
 * except the spin of LagerFollowPlayer, which builds on the rotation set in its OnStart.
 */
#include "client/Scripts/Stage/Player/Followers.h"

#include "client/Scripts/Stage/Steering.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(CameraMoveCastChracter);
ENGINE_COMPONENT(BoosterSmoke);
ENGINE_COMPONENT(LagerFollowPlayer, rotationSpeed);
ENGINE_COMPONENT(EffectOnPlayerAround);

namespace {

const Vec3 kCameraOffset{-1.5f, 5, -1.6f};
constexpr float kHoverHeight = 3;

}  // namespace

void CameraMoveCastChracter::OnLateFrame() {
    object().SetPosition(player->Position() + kCameraOffset);
    // The move has to come first, since the view direction is taken from the new position.
    object().LookAt(player->Position());
}

void BoosterSmoke::OnFrame() {
    object().SetPosition(player->Position());
    object().SetRotation(Euler(-90, -90, Steering::YawOf(*player) - 70));
}

void LagerFollowPlayer::OnStart() { object().SetRotation(Euler(-90, 0, 0)); }

void LagerFollowPlayer::OnFrame() {
    // In a stage this is 56 - 2 + 3 = 57, one above the flight height; elsewhere it is 3.
    object().SetPosition(Steering::AtHeight(player->Position(), Steering::BaseHeight() + kHoverHeight));
    // Multiplied on the right, the spin goes about the object's own forward axis, which OnStart
    // has tipped upright.
    object().SetRotation(object().Rotation() * AngleAxis(rotationSpeed * DeltaTime(), kForward));
}

void EffectOnPlayerAround::OnFrame() { object().SetPosition(player->Position() - object().Right() * 0.5f); }
