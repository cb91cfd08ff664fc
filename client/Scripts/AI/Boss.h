#pragma once

#include <string>
#include <vector>

#include "client/Scripts/Stage/Combat/Pursuer.h"

class DestroyMonsterTime;

namespace engine {
class Animator;
}

// What the bosses share. A boss faces the character and works through a pattern of attacks, with a pause after each. A
// melee attack raises its contact damage for a while.
class Boss : public Pursuer {
public:
    float monsterSpeed = 0, rotationSpeed = 0;
    float attack2Range = 10;
    int attack2Damage = 40;
    float attackCooldown = 2;
    // The trail of shots. Without a spawn point they come from the boss itself.
    engine::Prefab missilePrefab;
    engine::Handle<engine::Object> missileSpawnPoint;
    int missileCount = 0;

    std::vector<int> attackPattern;
    int currentPatternIndex = 0;
    bool isAttacking = false;

protected:
    void OnCreate() override;
    void OnEnable() override;

    // One step of the cycle, which may be no attack at all.
    virtual engine::Routine NextAttack() = 0;
    virtual void PrepareTrailShot(engine::Object& /*shot*/) {}

    int TakePatternEntry();
    void RotateTowardsPlayer();
    // Chases the character for up to five seconds, and attacks once it is in range.
    engine::Routine AttemptMeleeAttack(float range, engine::Routine attack);
    // Raises the contact damage for that long.
    engine::Routine Strike(int attackType, int damage, float seconds);
    engine::Routine Attack3_MissilePattern();
    // Between these two the animation of that attack plays, which announces it.
    void BeginAttack(int type);
    void EndAttack();

    engine::Handle<DestroyMonsterTime> health;

private:
    engine::Routine AttackCycle();
    engine::Routine SpawnMissiles();
    void MoveTowardsPlayer(float distanceToPlayer);
    void ResetAnimations();

    engine::Handle<engine::Animator> animator;
    int originDamage = 0;
};
