/*
 * Fires the character's attacks. skillMissile and skillGuideMissile each add the frame's time to a
 * timer, so they need one call a frame, while skillAction answers one use of a skill. All three
 * read their strength by name from the upgrade data and create their effects through PlaceAttack,
 * which hands over the damage. Guided strikes and poses go on after the call in coroutines.
 */
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/Combat/PlayerSkillDamageController.h"
#include "client/Scripts/Stage/Combat/SkillUse.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// A fan of n missiles takes the first n angles.
constexpr float kFanAngles[] = {0, 45, -45, 90, -90, 135, -135, 180};
constexpr int kFanSizes[] = {3, 5, 7, 8};
constexpr float kMuzzleDistance = 0.5f, kMissileReach = 5;
constexpr float kGuidedReach = 5, kGuidedInterval = 0.1f;

struct Skill {
    // A pointer to member lets the table be a constant; the prefab is read from the gameManager at
    // the time of use.
    Prefab gameManager::*effect;
    bool upright;
    float poseSeconds;
    // An effect that is not placed ahead stays on the character.
    float ahead;
};
// By skill type, from 1.
constexpr Skill kSkills[] = {
    {&gameManager::Effect_AttackForward, true, 0.5f, 1.5f},
    {&gameManager::Effect_Heal, false, 0.6f, 0},
    {&gameManager::Effect_AttackCircle, false, 1.2f, 0},
    {&gameManager::Effect_AttackTopDown, true, 0.5f, 4.5f},
};

}  // namespace

// The flight axis is the negative right one; a negative distance gives a point behind.
Vec3 gameManager::Ahead(float distance) const { return player->Position() - player->Right() * distance; }

Object* gameManager::PlaceAttack(const Prefab& attack, Vec3 position, int damage, Object* parent) {
    Object* copy = world().Instantiate(attack, position, kNoRotation, parent);
    if (auto* carrier = copy->Get<PlayerSkillDamageController>()) carrier->damage = damage;
    return copy;
}

void gameManager::skillMissile() {
    // Without a player the timer stands still too, since the test ends before the addition.
    if (!player || (missileTimer += DeltaTime()) < missileInterval) return;
    const SkillStats stats = Data().SkillUpgradeByGrade("Missile");
    // Only sizes listed for a fan are taken: 3 gives 0, 45 and -45 degrees, while 2, which would
    // be lopsided, or 0 falls back to one missile.
    const int count = std::ranges::count(kFanSizes, stats.count) > 0 ? stats.count : 1;
    for (const float angle : std::span(kFanAngles, count)) {
        const Vec3 direction = AngleAxis(angle, kUp) * -player->Right();
        Object* missile = PlaceAttack(Effect_AttackMissile, player->Position() + direction * kMuzzleDistance,
                                      stats.damage, object().parent());
        missile->SetRotation(Steering::kLyingFlat);
        Run(Steering::MoveMissile(missile, player->Position() + direction * kMissileReach, missileSpeed));
    }
    missileTimer = 0;
}

void gameManager::skillGuideMissile() {
    if (!player) return;
    const SkillStats stats = Data().SkillUpgradeByGrade("GuideMissile");
    if ((guideMissileTimer += DeltaTime()) < stats.coolTime) return;
    std::vector<Object*> near =
        world().Get<Physics>().OverlapSphere(player->Position(), kGuidedReach, LayerMask::Of({"Monster"}));
    // Drawn without putting back, so with two monsters in reach and a count of 5 each is struck
    // once.
    std::vector<Ref> targets;
    while (!near.empty() && std::ssize(targets) < stats.count) {
        const auto pick = near.begin() + random().Index(near.size());
        targets.emplace_back(*pick);
        near.erase(pick);
    }
    Run(StrikeTargets(std::move(targets), stats.damage, stats.scale));
    // The cooldown starts over even when nothing was in reach.
    guideMissileTimer = 0;
}

Routine gameManager::StrikeTargets(std::vector<Ref> targets, int damage, float scale) {
    for (const Ref& target : targets) {
        // A monster may be gone before its strike has its turn; it is then skipped without a
        // pause.
        if (!target) continue;
        PlaceAttack(Effect_AttackGuideMissile, target->Position(), damage, object().parent())->SetLocalScale(scale);
        co_await Seconds{kGuidedInterval};
    }
}

void gameManager::skillAction(int skillType) {
    const std::string name = SkillUse::NameOf(skillType);
    // This test also guards the index below, so NameOf must give a name to types 1 to 4 alone.
    if (!player || name.empty()) return;
    const Skill& skill = kSkills[skillType - 1];
    const SkillStats stats = Data().SkillUpgradeByGrade(name);
    Run(SkillAnimation(name, skill.upright, skill.poseSeconds));
    Object* parent = skill.ahead > 0 ? object().parent() : player.Get();
    PlaceAttack(this->*skill.effect, Ahead(skill.ahead), stats.damage, parent)->SetLocalScale(stats.scale);
    // For healing, the damage figure is the life given back.
    if (name == "Healing") plusLife(stats.damage);
    if (name == "TopDown") FeedbacksAction(0, 0);
}

Routine gameManager::SkillAnimation(std::string trigger, bool upright, float seconds) {
    PoseAvatar(upright);
    if (auto* animator = player->GetInChildren<Animator>()) animator->SetTrigger(trigger);
    co_await Seconds{seconds};
    PoseAvatar(false);
}

void gameManager::PoseAvatar(bool upright) const {
    Object* avatar = player->ChildAt(0);
    avatar->SetLocalPosition(upright ? Vec3{0, 0, 1.36f} : Vec3{1.8f, 0, 0});
    avatar->SetLocalRotation(upright ? Euler(45, -90, 90) : Euler(0, 0, 90));
}
