/*
 * Chooses the worm's attacks by distance, pattern and remaining energy. OnFrame measures the
 * distance, turns the worm and switches once to the enraged pattern; NextAttack, called from
 * Boss's cycle, reads that stored distance and the pattern index. The volley, pool and leap each
 * start a separate spawning routine and wait out their own animation beside it. A further loop
 * lays down the aura.
 */
#include "client/Scripts/AI/BossAIWorm.h"

#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Stage/Combat/DestroyMonsterTime.h"
#include "client/Scripts/Stage/Combat/FollowPlayer.h"
#include "client/Scripts/Stage/Combat/MissileMonsterDamageAndDestroyTime.h"
#include "client/Scripts/Stage/Combat/MonsterMissleController.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Util/DebugU.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_SUBCOMPONENT(BossAIWorm, Boss, enragedPattern, enragedChangeEnergy, missileCurCount, missile4Prefab,
                    missile4SpawnPoint, attack4MissileCount, attack4MissileType, attack4Damage, attack4MissileSpeed,
                    attack4PositionOffset, attack4MissileSoundClip, missile5Prefab, attack5Damage, missile5Id,
                    missile6Prefab, attack6Damage, bossEffect1, delayEffect1);

namespace {

constexpr float kClose = 5, kAuraReach = 15, kFar = 20, kOutOfSight = 50;
// Early in its pattern, the worm lets a distant character be.
constexpr int kLastPatientIndex = 10;
constexpr int kTrailGate = 30;
constexpr float kBiteSeconds = 4;
constexpr float kVolleyWindUp = 0.5f, kVolleyRecovery = 5, kVolleyInterval = 0.3f, kVolleyReach = 15;
constexpr int kShotsPerSound = 3;
constexpr float kPoolWindUp = 1, kPoolRecovery = 4;
constexpr float kLeapWindUp = 0.5f, kLeapAirborne = 1, kLeapRumble = 2, kLeapRecovery = 1;

}  // namespace

BossAIWorm::BossAIWorm() {
    missileCount = 10;
    attackPattern = {1, 2, 3, 1, 4, 4, 5, 1, 2, 3, 4, 4, 5, 2, 3, 5, 4, 4, 5, 1, 2, 3, 4, 4, 5};
}

void BossAIWorm::OnEnable() {
    DebugU::Log("AttackCycle");
    Boss::OnEnable();
    Run(bossEffect1EffectLoop());
}

void BossAIWorm::OnFrame() {
    distanceToPlayer = DistanceToPlayer();
    // Returning here also skips the check for rage, so a worm this far off changes its pattern
    // only when the character is nearer again.
    if (distanceToPlayer >= kOutOfSight) return;
    RotateTowardsPlayer();
    if (isEnraged || health->monsterEnergy > enragedChangeEnergy) return;
    isEnraged = true;
    // The index is kept, and TakePatternEntry wraps it to the new length. An attack under way is
    // not cut short; the new pattern counts from the next entry taken.
    attackPattern = enragedPattern;
    DebugU::Log("Monster is enraged! Pattern changed.");
}

Routine BossAIWorm::NextAttack() {
    // No entry is taken at this distance, so the pattern stands still. At index 10 or below the
    // step ends with no attack, and from 11 on the worm leaps. The cooldown in Boss's cycle keeps
    // the empty steps from spinning.
    if (distanceToPlayer >= kFar) {
        if (currentPatternIndex > kLastPatientIndex) co_await Attack6_RangeAttack();
        co_return;
    }
    switch (TakePatternEntry()) {
        case 1:
            // When the character is not close, the entry is used up without an attack.
            if (distanceToPlayer < kClose) co_await Attack5_RangeAttack();
            break;
        case 2: co_await AttemptMeleeAttack(attack2Range, Attack2_Pattern()); break;
        case 3:
            if (missileCurCount < kTrailGate) {
                co_await Attack3_MissilePattern();
            } else {
                // The skipped trail resets the count, so that the next entry 3 can fire again.
                missileCurCount = 0;
            }
            break;
        case 4: co_await Attack4_MissilePattern(); break;
        case 5: co_await Attack5_RangeAttack(); break;
        case 6: co_await Attack6_RangeAttack(); break;
    }
}

void BossAIWorm::PrepareTrailShot(Object& shot) { shot.Need<FollowPlayer>().detectionRadius = kFar; }

Routine BossAIWorm::Attack2_Pattern() { return Strike(2, attack2Damage, kBiteSeconds); }

Routine BossAIWorm::Attack4_MissilePattern() {
    BeginAttack(4);
    co_await Seconds{kVolleyWindUp};
    // Shots leave every 0.3 seconds, so up to 17 of them (the last at 4.8) fit into the 5 seconds
    // of recovery. With more, the volley outlasts its animation.
    Run(SpawnAttack4Missiles());
    co_await Seconds{kVolleyRecovery};
    EndAttack();
}

Routine BossAIWorm::SpawnAttack4Missiles() {
    for (int i = 0; i < attack4MissileCount; ++i) {
        // Start and target are worked out anew for each shot, so the volley swings with the worm
        // as it turns. The start is scattered by up to one unit either way. Unlike the trail, this
        // attack has no substitute for a missing spawn point.
        const Vec3 start = missile4SpawnPoint->Position() + attack4PositionOffset + kRight * random().Range(-1, 1);
        const Vec3 target = object().Position() + attack4PositionOffset + object().Forward() * kVolleyReach;
        // Shots 0, 3, 6 and so on carry the clip and the others an empty Sound, so the quick
        // volley does not pile up its noise.
        FireShot(object(), missile4Prefab,
                 {start, target, attack4MissileType, attack4MissileSpeed, attack4Damage,
                  i % kShotsPerSound == 0 ? attack4MissileSoundClip : Sound()});
        co_await Seconds{kVolleyInterval};
    }
}

Routine BossAIWorm::Attack5_RangeAttack() {
    BeginAttack(5);
    co_await Seconds{kPoolWindUp};
    Run(SpawnAttack5Missiles());
    co_await Seconds{kPoolRecovery};
    EndAttack();
}

Routine BossAIWorm::SpawnAttack5Missiles() {
    co_await NextFrame{};
    Object* pool =
        world().Instantiate(missile5Prefab, Steering::AtHeight(object().Position(), Steering::kFlightHeight));
    auto& area = pool->Need<MissileMonsterDamageAndDestroyTime>();
    area.SetDamage(attack5Damage);
    area.missileId = missile5Id;
}

Routine BossAIWorm::Attack6_RangeAttack() {
    BeginAttack(6);
    // The raised contact damage holds for the whole leap, from the wind-up until EndAttack at 3.5
    // seconds. The worm lands at about 1.5, and the second sound follows at 2.5.
    health->monsterDamage = attack6Damage;
    PlayBossSound(0);
    co_await Seconds{kLeapWindUp};
    Run(SpawnAttack6Missiles());
    co_await Seconds{kLeapRumble};
    PlayBossSound(1);
    co_await Seconds{kLeapRecovery};
    EndAttack();
}

Routine BossAIWorm::SpawnAttack6Missiles() {
    co_await Seconds{kLeapAirborne};
    // The character's place is read after the airborne second, not at take-off, so running during
    // the wind-up does not shake the worm off. The blast and the worm use the same position.
    world().Instantiate(missile6Prefab, Steering::AtHeight(playertr->Position(), Steering::kFlightHeight));
    object().SetPosition(PlayerAtOwnHeight());
}

Routine BossAIWorm::bossEffect1EffectLoop() {
    // The distance is checked once per aura. If the character is 15 or more away at that moment,
    // the loop ends until the worm is enabled again.
    while (distanceToPlayer < kAuraReach) {
        world().Instantiate(bossEffect1, object().Position());
        co_await Seconds{delayEffect1};
    }
}

void BossAIWorm::PlayBossSound(size_t index) const {
    // The leap asks for entries 0 and 1, so the list of boss sounds needs at least two.
    AudioManager::Instance->PlaySound(AudioManager::Instance->SFX_BossSounds.at(index), object().Position());
}
