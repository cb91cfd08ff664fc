/*
 * Supplies the first boss's numbers and maps each pattern entry to an attack, while Boss does the
 * timing, chasing and damage.
 */
#include "client/Scripts/AI/BossAI.h"

#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(BossAI, Boss, attack1Range, attack1Damage);

namespace {

constexpr float kAttack1Seconds = 1, kAttack2Seconds = 3;

}  // namespace

BossAI::BossAI() {
    missileCount = 15;
    attackPattern = {1, 2, 3, 2, 3, 1, 2, 3};
}

engine::Routine BossAI::NextAttack() {
    switch (TakePatternEntry()) {
        case 1: return AttemptMeleeAttack(attack1Range, Attack1_Pattern());
        case 2: return AttemptMeleeAttack(attack2Range, Attack2_Pattern());
        // Any entry other than 1 or 2 gives the trail, so an unknown number still attacks.
        default: return Attack3_MissilePattern();
    }
}

engine::Routine BossAI::Attack1_Pattern() { return Strike(1, attack1Damage, kAttack1Seconds); }

engine::Routine BossAI::Attack2_Pattern() { return Strike(2, attack2Damage, kAttack2Seconds); }
