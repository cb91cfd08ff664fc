/*
 * Places the object half a unit to the left of the character in each frame, measured along the
 * object's own right axis.
 */
#include "client/Scripts/Stage/Player/EffectOnPlayerAround.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(EffectOnPlayerAround);

void EffectOnPlayerAround::OnFrame() {
    constexpr float kAside = 0.5f;
    object().SetPosition(player->Position() - object().Right() * kAside);
}
