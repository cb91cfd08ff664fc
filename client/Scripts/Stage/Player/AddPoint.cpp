/*
 * Shows a sprite that starts at the player's position, drifts off and fades, then destroys itself.
 */
#include "client/Scripts/Stage/Player/AddPoint.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(AddPoint, _fadeTime);

void AddPoint::OnCreate() {
    PlayerWatcher::OnCreate();
    object().SetPosition(player->Position());
    // With z fixed at -1 the vector cannot be zero, so it can be normalized whatever x and y turn
    // out to be.
    dir = Normalized(Vec3{random().Range(-1, 1), random().Range(-1, 1), -1});
    object().Need<SpriteRenderer>().color = kWhite;
}

void AddPoint::OnFrame() {
    object().Translate(object().Rotation() * dir * DeltaTime());
    // Tested before the division below, so a _fadeTime of 0 removes the popup without dividing by
    // it.
    if (time >= _fadeTime) return object().Destroy();
    object().Need<SpriteRenderer>().color.a = 1 - time / _fadeTime;
    time += DeltaTime();
}
