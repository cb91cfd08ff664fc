/*
 * Holds the trail at the player's position each frame and turns it by the player's yaw plus a
 * fixed offset.
 */
#include "client/Scripts/Stage/Player/BoosterSmoke.h"

#include "client/Scripts/Stage/Steering.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(BoosterSmoke);

void BoosterSmoke::OnFrame() {
    constexpr float kRollOffset = -70;
    object().SetPosition(player->Position());
    object().SetRotation(engine::Euler(-90, -90, Steering::YawOf(*player) + kRollOffset));
}
