/*
 * Takes life from the character on touch, and ends the shot at whatever stops enemy shots.
 * Entering and staying share Touch and its one clock; an area survives its hits, while a shot is
 * destroyed by the first.
 */
#include "client/Scripts/Stage/Combat/MissileMonsterDamageAndDestroyTime.h"

#include "client/Scripts/Stage/Combat/Cooldown.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(MissileMonsterDamageAndDestroyTime, Projectile, _damage, missileId, cooldownTime);

namespace {

constexpr int kDeadlyDamage = 10000;

}  // namespace

void MissileMonsterDamageAndDestroyTime::Touch(const engine::Object& other, bool entering) {
    if (object().IsDoomed()) return;
    if (other.tag() != Tags::kPlayer) {
        if (Tags::StopsEnemyShots(other)) DestroyMe();
        return;
    }
    // Entering asks for no wait, so it hits at once and restarts the clock for the stays that
    // follow.
    if (!HasCooledDown(lastHitTime, Now(), entering ? 0 : cooldownTime)) return;
    if (_damage == 0) _damage = kDeadlyDamage;
    Stage().minusLife(_damage);
    ShowHit();
    if (missileId <= 0) DestroyMe();
}
