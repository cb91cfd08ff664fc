/*
 * Marks the hit before the missile goes; a doomed missile ignores further walls, so one mark
 * appears.
 */
#include "client/Scripts/Stage/Combat/MissileDestroy.h"

#include "client/Scripts/Stage/Tags.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(MissileDestroy, Projectile);

void MissileDestroy::OnTriggerEnter(engine::Object& other) {
    if (!Tags::IsWall(other) || object().IsDoomed()) return;
    ShowHit();
    DestroyMe();
}
