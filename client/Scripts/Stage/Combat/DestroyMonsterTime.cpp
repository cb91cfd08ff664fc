/*
 * Turns the touch of an attack into sparks, shaking, damage and, when the energy runs out, death.
 * Both touch callbacks read the damage, mode and id from the attack's carrier through
 * damageEachSkill, and EffectOf then picks the reactions. Entering serves the one-time attacks and
 * staying serves the lingering ones; both end in Hurt, which calls Die at zero energy.
 * IsMonsterKilled closes these paths once the monster has died.
 */
#include "client/Scripts/Stage/Combat/DestroyMonsterTime.h"

#include "client/Scripts/Stage/Combat/Cooldown.h"
#include "client/Scripts/Stage/Combat/GodSkillDamageController.h"
#include "client/Scripts/Stage/Combat/HPBarManager.h"
#include "client/Scripts/Stage/Combat/PlayerSkillDamageController.h"
#include "client/Scripts/Stage/Player/CharacterMove.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(DestroyMonsterTime, monsterEnergy, monsterDamage, monsterScore, monsterSoundWhenDie, useShaking,
                 cooldownTime);

namespace {

constexpr float kShakeSeconds = 0.5f, kShakeReach = 0.2f;
constexpr int kSparkingGodSkills[] = {120, 170};

// What touching an attack does.
struct Effect {
    bool hurtsOnce = false, lingers = false, sparks = false, shakes = false, slows = false;
};

constexpr std::pair<std::string_view, Effect> kOwnAttacks[] = {
    {"Missile", {.hurtsOnce = true, .sparks = true}},
    {"GuideMissile", {.hurtsOnce = true}},
    {"SkillAttackForward", {.hurtsOnce = true, .sparks = true, .shakes = true}},
    {"SkillAttackCircle", {.lingers = true, .shakes = true}},
    {"SkillAttackTopDown", {.lingers = true, .sparks = true, .shakes = true}},
};

// The result points into the constant table, so it stays valid; null means that the tag is not one
// of the character's own attacks.
const Effect* FindOwnAttack(const Object& other) {
    for (const auto& [tag, effect] : kOwnAttacks) {
        if (tag == other.tag()) return &effect;
    }
    return nullptr;
}

// The character's own attacks go by tag alone, and the mode matters just for gods. A god's skill
// of mode 2 neither hurts once nor lingers, so it can at most spark.
Effect EffectOf(const Object& other, const DestroyMonsterTime::Attack& attack) {
    if (const Effect* own = FindOwnAttack(other)) return *own;
    if (other.tag() != Tags::kGodSkill) return {};
    return {.hurtsOnce = attack.mode == 0,
            .lingers = attack.mode == 1,
            .sparks = std::ranges::count(kSparkingGodSkills, attack.skillId) > 0,
            .shakes = true,
            .slows = attack.mode == 1 && attack.skillId == GodSkillDamageController::kSlowingZone};
}

}  // namespace

// An object with an attack's tag must have the matching carrier component. Anything else gives a
// zero Attack, whose mode 0 does no harm because EffectOf checks the tag again.
DestroyMonsterTime::Attack DestroyMonsterTime::damageEachSkill(const Object& other) {
    if (FindOwnAttack(other)) {
        const auto& carrier = other.Need<PlayerSkillDamageController>();
        return {carrier.GetSkillDamage(), 0, carrier.skillId};
    }
    if (other.tag() != Tags::kGodSkill) return {};
    const auto& carrier = other.Need<GodSkillDamageController>();
    const GodStats stats = carrier.GetSkillDamage();
    return {stats.damage, stats.skillType, carrier.skillId};
}

void DestroyMonsterTime::OnStart() {
    monsterEnergyFull = monsterEnergy;
    hPBarManager = Get<HPBarManager>();
    if (hPBarManager) hPBarManager->SetHP(monsterEnergy, monsterEnergyFull);
    player = world().FindWithTag(Tags::kPlayer);
    const float width = GetMonsterWidth();
    // A width of 2.5 gives 0.8, widths from 1 to 2 give 0.4, and 0.9 gives 0.25. A monster without
    // a renderer counts as 1 wide and gets 0.4.
    monsterWidth = width > 2 ? 0.8f : width >= 1 ? 0.4f : 0.25f;
}

float DestroyMonsterTime::GetMonsterWidth() const {
    auto* rendererObject = object().GetInChildren<ModelRenderer>();
    return rendererObject ? rendererObject->WorldBounds().Size().x : 1;
}

void DestroyMonsterTime::OnTriggerEnter(Object& other) {
    if (IsMonsterKilled) return;
    const Attack attack = damageEachSkill(other);
    const Effect effect = EffectOf(other, attack);
    // Sparks come before the one-time check, so they show at each entry, for lingering attacks and
    // repeated touches too.
    if (effect.sparks)
        Steering::PlaceEffect(world(), Stage().Effect_Hit.at(0), object().Position(), Vec3{monsterWidth});
    // The insertion fails for an id that is already there, so an attack that leaves and enters
    // again does not hurt twice. Lingering attacks never reach the insertion.
    if (!effect.hurtsOnce || !processedMissiles.insert(other.id()).second) return;
    if (hPBarManager) hPBarManager->SetDamageText(static_cast<float>(attack.damage));
    if (effect.shakes) StartShaking();
    Hurt(attack.damage);
}

void DestroyMonsterTime::OnTriggerStay(Object& other) {
    if (IsMonsterKilled) return;
    const Attack attack = damageEachSkill(other);
    const Effect effect = EffectOf(other, attack);
    if (!effect.lingers) return;
    StartShaking();
    if (effect.slows) stateMonster = 1;
    // A new skill id starts one cool-down in the past, so its first touch hurts even at time 0: 0
    // - (-1) reaches 1. After a hit at 10, a touch at 10.5 does nothing and one at 11 hurts.
    double& lastHit = lastHitTimes.try_emplace(attack.skillId, -cooldownTime).first->second;
    if (HasCooledDown(lastHit, Now(), cooldownTime)) Hurt(attack.damage);
}

void DestroyMonsterTime::OnTriggerExit(Object& other) {
    // The zone may be leaving with the whole game, so nothing is asked of the player's data here.
    const auto* zone = other.Get<GodSkillDamageController>();
    if (zone && zone->skillId == GodSkillDamageController::kSlowingZone) stateMonster = 0;
}

void DestroyMonsterTime::Hurt(int damage) {
    monsterEnergy -= static_cast<float>(damage);
    if (hPBarManager) hPBarManager->SetHP(monsterEnergy, monsterEnergyFull);
    if (monsterEnergy <= 0) Die();
}

void DestroyMonsterTime::Die() {
    if (IsMonsterKilled) return;
    Stage().AddScoreMonster(monsterScore);
    MonsterKilled();
    object().Destroy();
}

void DestroyMonsterTime::MonsterKilled() {
    IsMonsterKilled = true;
    // The handle from OnStart may be empty, and then the stage's own player takes the kill.
    auto& character = (player ? player : Stage().player)->Need<CharacterMove>();
    if (object().tag() == Tags::kBoss) {
        character.BossWhenKilled(object(), monsterScore);
    } else {
        character.MonsterWhenKilled(object(), monsterScore);
    }
}

void DestroyMonsterTime::StartShaking() {
    // A second shake at the same time would take a jolted x for its resting place and leave the
    // monster there.
    if (useShaking && !isShaking) Run(ShakeMonster());
}

Routine DestroyMonsterTime::ShakeMonster() {
    isShaking = true;
    const float restX = object().Position().x;
    // Moves to an absolute x, so the jolts do not add up: from a rest at 3 the monster stays
    // between 2.8 and 3.2. Movement along the other axes goes on.
    const auto moveTo = [this](float x) { object().Translate(kRight * (x - object().Position().x)); };
    // A turning cube carries the monster away from where it was.
    for (float t = 0; t < kShakeSeconds && !Stage().isRotateCubeAnimation; t += DeltaTime()) {
        // At a frame time of zero the monster holds still, and t does not advance either.
        if (DeltaTime() > 0) moveTo(restX + random().Range(-kShakeReach, kShakeReach));
        co_await NextFrame{};
    }
    if (!Stage().isRotateCubeAnimation) moveTo(restX);
    isShaking = false;
}
