/*
 * Drives a boss by coroutines. Enabling it starts AttackCycle, which awaits one NextAttack from
 * the subclass, pauses for the cooldown and repeats. The attacks here share one frame: BeginAttack
 * sets the flag and the animation, a wait follows, and EndAttack undoes both and restores the
 * contact damage. That damage lives in the DestroyMonsterTime component, so OnCreate must have
 * saved the original before the first EndAttack.
 */
#include "client/Scripts/AI/Boss.h"

#include "client/Scripts/Stage/Combat/DestroyMonsterTime.h"
#include "client/Scripts/Stage/Steering.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(Boss, monsterSpeed, rotationSpeed, attack2Range, attack2Damage, attackCooldown, missilePrefab,
                 missileSpawnPoint, missileCount, attackPattern);

namespace {

constexpr float kChaseSeconds = 5;
constexpr float kTrailWindUp = 0.5f, kTrailRecovery = 3.5f, kTrailInterval = 0.5f;
constexpr int kAttackTypes = 6;

// The further away the character is, the faster the boss comes.
constexpr struct { float fromDistance, factor; } kHaste[] = {{15, 8}, {10, 5}, {0, 1}};

}  // namespace

void Boss::OnCreate() {
    Pursuer::OnCreate();
    animator = &object().Need<Animator>();
    health = &object().Need<DestroyMonsterTime>();
    // Taken now, because the first attack may begin before the boss starts.
    originDamage = health->monsterDamage;
}

void Boss::OnEnable() {
    // Clears the damage, flag and animation that an unfinished attack may have left from before.
    EndAttack();
    Run(AttackCycle());
}

Routine Boss::AttackCycle() {
    for (;;) {
        if (!isAttacking) co_await NextAttack();
        co_await Seconds{attackCooldown};
    }
}

int Boss::TakePatternEntry() {
    // The pattern may have been replaced by a shorter one.
    const int size = static_cast<int>(attackPattern.size()), index = currentPatternIndex % size;
    currentPatternIndex = (index + 1) % size;
    return attackPattern[index];
}

void Boss::RotateTowardsPlayer() {
    Steering::TurnTowards(*monstertr, PlayerAtOwnHeight(), rotationSpeed * DeltaTime());
}

void Boss::MoveTowardsPlayer(float distanceToPlayer) {
    // The rows run from far to near and the first match wins: 12 is under 15 but not under 10, so
    // the factor is 5. The last row, from 0, ensures that a match is found.
    const auto haste =
        std::ranges::find_if(kHaste, [&](const auto& row) { return distanceToPlayer >= row.fromDistance; });
    Chase(haste->factor * monsterSpeed);
    animator->SetBool("isWalk", true);
}

Routine Boss::AttemptMeleeAttack(float range, Routine attack) {
    for (float elapsed = 0; elapsed < kChaseSeconds; elapsed += DeltaTime()) {
        const float distance = DistanceToPlayer();
        MoveTowardsPlayer(distance);
        // The range is tested before any waiting, so a character already close is attacked at
        // once. If the time runs out, `attack` is never awaited, and only the walk has to be
        // cleared.
        if (distance <= range) co_return co_await attack;
        co_await NextFrame{};
    }
    ResetAnimations();
}

Routine Boss::Strike(int attackType, int damage, float seconds) {
    BeginAttack(attackType);
    // EndAttack puts `originDamage` back, so the raise lasts just for the wait.
    health->monsterDamage = damage;
    co_await Seconds{seconds};
    EndAttack();
}

Routine Boss::Attack3_MissilePattern() {
    BeginAttack(3);
    co_await Seconds{kTrailWindUp};
    // Runs beside this attack instead of being awaited. The attack ends after 4 seconds, but 15
    // shots at half-second steps take 7 from first to last, so the trail goes on into what
    // follows.
    Run(SpawnMissiles());
    co_await Seconds{kTrailRecovery};
    EndAttack();
}

Routine Boss::SpawnMissiles() {
    for (int i = 0; i < missileCount; ++i) {
        PrepareTrailShot(
            *world().Instantiate(missilePrefab, (missileSpawnPoint ? *missileSpawnPoint : object()).Position()));
        co_await Seconds{kTrailInterval};
    }
}

void Boss::BeginAttack(int type) {
    isAttacking = true;
    animator->SetBool("isAttack" + std::to_string(type), true);
}

void Boss::EndAttack() {
    health->monsterDamage = originDamage;
    isAttacking = false;
    ResetAnimations();
}

void Boss::ResetAnimations() {
    animator->SetBool("isWalk", false);
    // Clears every type, so callers need not know which attack was playing. kAttackTypes must
    // cover the highest number passed to BeginAttack.
    for (int type = 1; type <= kAttackTypes; ++type) animator->SetBool("isAttack" + std::to_string(type), false);
}
