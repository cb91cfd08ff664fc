/*
 * Keeps the object above the character and adds a little spin in each frame to the rotation that
 * OnStart gave it.
 */
#include "client/Scripts/Stage/Player/LagerFollowPlayer.h"

#include "client/Scripts/Stage/Steering.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LagerFollowPlayer, rotationSpeed);

void LagerFollowPlayer::OnStart() { object().SetRotation(engine::Euler(-90, 0, 0)); }

void LagerFollowPlayer::OnFrame() {
    constexpr float kHoverHeight = 3;
    // Only x and z follow the character; the height is 54 + 3 = 57 in a stage and 3 elsewhere.
    object().SetPosition(Steering::AtHeight(player->Position(), Steering::BaseHeight() + kHoverHeight));
    object().SetRotation(object().Rotation() * engine::AngleAxis(rotationSpeed * DeltaTime(), engine::kForward));
}
