/*
 * Places the shared hit mark at the shot's position, in the size set on the shot.
 */
#include "client/Scripts/Stage/Combat/Projectile.h"

#include "client/Scripts/Stage/Steering.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(Projectile, deadTime, effectMissleHitPrefab, MissileHitLocalSize);

void Projectile::ShowHit() const {
    Steering::PlaceEffect(world(), effectMissleHitPrefab, object().Position(), MissileHitLocalSize);
}
