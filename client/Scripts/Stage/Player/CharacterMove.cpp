/*
 * Moves the player's character and decides what its contacts do. OnFrame looks for death first,
 * then steps forward and pins the character to the face that is up, while the contact handlers
 * sort by tag into damage, healing, pickups and the stage clear. Life, the booster and
 * gameovertoken live on the stage; once the token is set, the enter and stay handlers return at
 * once. The dying bursts, the red flash and the drop of gold cubes take time, so they run as
 * routines beside the frame loop.
 */
#include "client/Scripts/Stage/Player/CharacterMove.h"

#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Stage/Combat/Cooldown.h"
#include "client/Scripts/Stage/Combat/DestroyMonsterTime.h"
#include "client/Scripts/Stage/Combat/GodSkillDamageController.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "client/Scripts/Tutorial/TutorialManager.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/scene/Fields.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

ENGINE_COMPONENT(CharacterMove, Speed, restrictedDirection, cooldownTimeEnemyDamage, cooldownTimeHeal, maudio,
                 light_direct, itemSugarGold, Effect_Hit, Effect_BoosterKill, Effect_Pickup, Effect_Kill, Effect_Boom,
                 Effect_Dying, Effect_Smoke);

namespace {

// These are indexes into maudio, so the list needs at least six entries for the candy sound to
// exist.
constexpr int kTreasureSound = 2, kDeathSound = 4, kCandySound = 5;
constexpr int kHeartLife = 50;
constexpr float kPickupScale = 0.5f;
constexpr float kFirstSmokeSeconds = 1, kSmokeInterval = 3;
constexpr float kFlashSeconds = 0.01f;
const Vec3 kDieOffset{-1, 0, -2};
constexpr int kDyingBursts = 10;
constexpr float kDyingInterval = 0.1f;
constexpr int kScorePerGoldCube = 20, kScorePerStar = 100, kMostCubesAtOnce = 10;
constexpr float kGoldCubeInterval = 0.05f;

// The local axis that points out of each face, and the character's place along it.
constexpr struct {
    std::string_view state;
    // 0 is x, 1 is y and 2 is z of the local position.
    int axis;
    float height;
} kFaces[] = {{gameManager::kTopFace, 1, Steering::kFlightHeight},
              {"TopToDown", 2, -Steering::kFlightHeight},
              {"TopToRight", 0, Steering::kFlightHeight}};

// Null unless the object is a living monster or boss.
DestroyMonsterTime* AsEnemy(const Object& other) {
    // The tag is tested first because only objects with these two tags are expected to carry a
    // DestroyMonsterTime.
    if (other.tag() != Tags::kMonster && other.tag() != Tags::kBoss) return nullptr;
    auto& enemy = other.Need<DestroyMonsterTime>();
    return enemy.IsMonsterKilled ? nullptr : &enemy;
}

}  // namespace

void CharacterMove::OnStart() {
    soundDamage = &object().Need<AudioSource>();
    if (auto* capsule = Get<CapsuleCollider>()) capsule->SetEnabled(false);
    CallEvery(kFirstSmokeSeconds, kSmokeInterval, [this] { EffectSmoke(); });
}

void CharacterMove::EffectSmoke() {
    // Tested at each tick, since the timer itself keeps running while the booster is on or the
    // object is inactive.
    if (Stage().isBoosterOn == 0 && object().IsActive()) world().Instantiate(Effect_Smoke);
}

void CharacterMove::OnFrame() {
    gameManager& stage = Stage();
    // Die sets gameovertoken, which keeps later frames from starting it again while life stays
    // below 1.
    if (stage.life < 1 && !stage.gameovertoken) {
        Run(Die(object().Position() + kDieOffset));
        return;
    }
    const Vec3 step = -object().Right() * (Speed * DeltaTime());
    // A positive product means the step has a part along restrictedDirection: a step of (0.1, 0,
    // 0.2) against (1, 0, 0) gives 0.1 and is refused. The default zero vector blocks nothing.
    if (glm::dot(step, restrictedDirection) > 0) return;
    if (TutorialManager::instance && !TutorialManager::instance->isActiveTutorial) object().Translate(step);
    PinToFace();
    // While the pointer is over the interface, Speed keeps its value, so a speed set by the
    // joystick is not overwritten.
    if (stage.is_playing == 1 && !world().Get<EventSystem>().IsPointerOverInterface()) {
        Speed = stage.isBoosterOn == 1 ? gameManager::kBoosterSpeed : kIdleSpeed;
    }
}

void CharacterMove::PinToFace() {
    Vec3 position = object().LocalPosition();
    for (const auto& face : kFaces) {
        // Replaces one coordinate and keeps the other two, which undoes any drift off the face.
        // Under "TopToDown", (1, 2, 5) becomes (1, 2, -kFlightHeight); an unknown state changes
        // nothing.
        if (face.state == Stage().roundRotationState) position[face.axis] = face.height;
    }
    object().SetLocalPosition(position);
}

Routine CharacterMove::Die(Vec3 diePoint) {
    // Set before the first wait, so that contacts during the bursts find the character already
    // dead.
    Stage().gameovertoken = true;
    // Only the first child is hidden; the character's own object stays active while this routine
    // goes on.
    Object* avatar = object().ChildAt(0);
    avatar->SetActive(false);
    if (auto* springs = avatar->Get<Avatar>()) springs->SetEnabled(false);
    PlayVoice(kDeathSound);
    world().Instantiate(Effect_Boom, diePoint);
    // The count includes both ends, so eleven bursts at 0.1 seconds each put PlayerDie about 1.1
    // seconds after the boom.
    for (int i = 0; i <= kDyingBursts; ++i) {
        co_await Seconds{kDyingInterval};
        world().Instantiate(Effect_Dying, diePoint);
    }
    Stage().PlayerDie();
}

// What is left of a dead character picks nothing up and runs nothing over.
void CharacterMove::OnCollisionEnter(const Collision& collision) {
    if (Stage().gameovertoken) return;
    Object& other = collision.other;
    if (const DestroyMonsterTime* enemy = AsEnemy(other)) {
        // try_emplace leaves an existing time alone, so touching the same enemy again does not
        // reset its cooldown.
        lastHitTimeByEnemy.try_emplace(other.id(), 0);
        // The booster turns contact with a monster into a kill, but a boss still hurts. Without
        // the booster, a monster with no damage does nothing here.
        if (other.tag() == Tags::kMonster && Stage().isBoosterOn == 1) {
            RunOver(other, collision.point);
        } else if (other.tag() == Tags::kBoss || enemy->monsterDamage > 0) {
            TakeHit(other, collision.point);
        }
    } else if (other.tag() == Tags::kHeart && !other.IsDoomed()) {
        // The IsDoomed test above keeps an item that is already picked up from paying out twice.
        Stage().plusLife(kHeartLife);
        PickUp(other, collision.point, kTreasureSound);
    } else if (other.tag() == Tags::kCandy && !other.IsDoomed()) {
        Stage().AddCandy(1);
        PickUp(other, collision.point, kCandySound);
    }
}

void CharacterMove::OnCollisionStay(const Collision& collision) {
    if (Stage().gameovertoken || !AsEnemy(collision.other)) return;
    // Each enemy has its own entry, so a hit from one does not delay the next from another; a
    // missing entry starts at 0.
    double& lastHit = lastHitTimeByEnemy[collision.other.id()];
    if (!HasCooledDown(lastHit, Now(), cooldownTimeEnemyDamage)) return;
    // A boss hurts only when it first touches.
    if (collision.other.tag() == Tags::kMonster && Stage().isBoosterOn == 0) TakeHit(collision.other, collision.point);
}

void CharacterMove::OnCollisionExit(const Collision& collision) {
    // The entry outlives an ordinary exit, so stepping away and back does not clear the cooldown.
    // It goes only with an enemy that is itself being destroyed.
    if (collision.other.IsDoomed()) lastHitTimeByEnemy.erase(collision.other.id());
}

void CharacterMove::OnTriggerEnter(Object& other) {
    if (Stage().gameovertoken) return;
    if (other.tag() == Tags::kClearZone) Stage().stageClearAction();
    if (other.tag() == Tags::kStar && !other.IsDoomed()) {
        Stage().AddStar(1);
        PickUp(other, other.Position(), kTreasureSound);
    }
}

void CharacterMove::OnTriggerStay(Object& other) {
    if (Stage().gameovertoken || other.tag() != Tags::kGodSkill) return;
    const auto& zone = other.Need<GodSkillDamageController>();
    // Set again on each stay, so leaving one of two overlapping zones clears it only until the
    // next contact with the other.
    if (zone.skillId == GodSkillDamageController::kHalvingZone) statePlayer = 1;
    if (zone.skillId == GodSkillDamageController::kHealingZone &&
        HasCooledDown(lastHitTimeHeal, Now(), cooldownTimeHeal)) {
        // lastHitTimeHeal belongs to the character, not to a zone, so overlapping healing zones
        // share one cooldown.
        Stage().plusLife(zone.GetSkillDamage().damage);
    }
}

void CharacterMove::OnTriggerExit(Object& other) {
    if (other.tag() != Tags::kGodSkill) return;
    if (other.Need<GodSkillDamageController>().skillId == GodSkillDamageController::kHalvingZone) statePlayer = 0;
}

void CharacterMove::RunOver(Object& monster, Vec3 point) {
    world().Instantiate(Effect_BoosterKill, point);
    monster.Need<DestroyMonsterTime>().Die();
    AudioManager::Instance->PlaySound(AudioManager::Instance->SFX_MonsterKill, monster.Position());
    Run(FlashRed());
}

void CharacterMove::TakeHit(const Object& enemy, Vec3 point) {
    const auto& attacker = enemy.Need<DestroyMonsterTime>();
    world().Instantiate(Effect_Hit, point);
    Stage().minusLife(attacker.monsterDamage);
    // The cry of death is not cut short by whatever is still biting.
    if (!Stage().gameovertoken) PlayVoice(attacker.monsterSoundWhenDie);
    Run(FlashRed());
}

void CharacterMove::PickUp(Object& item, Vec3 point, int sound) {
    Steering::PlaceEffect(world(), Effect_Pickup, point, Vec3{kPickupScale}, Steering::kLyingFlat);
    PlayVoice(sound);
    item.Destroy();
}

void CharacterMove::PlayVoice(int sound) {
    // A monster's monsterSoundWhenDie arrives here too, and at() throws if the number lies outside
    // maudio.
    soundDamage->clip = maudio.at(sound);
    soundDamage->Play();
}

Routine CharacterMove::FlashRed() {
    static constexpr Color kRed{1, 0, 0, 1}, kColors[] = {kRed, kWhite, kRed, kWhite};
    // The list ends in white, so the light is left white even when the flashes of several hits
    // overlap.
    for (const Color color : kColors) {
        light_direct->Need<Light>().color = color;
        co_await Seconds{kFlashSeconds};
    }
}

void CharacterMove::MonsterWhenKilled(const Object& monster, int monsterScore) {
    Stage().AddKillMonsterCount();
    LeaveRewards(monster.Position(), monsterScore, "MonsterKill");
}

void CharacterMove::BossWhenKilled(const Object& boss, int monsterScore) {
    Stage().AddKillBossCount();
    LeaveRewards(boss.Position(), monsterScore, "BossKill");
    AudioManager::Instance->PlayBGMSound(Stage().BGM_PlayMode);
    world().Get<Tweens>().Play("BossExit");
}

void CharacterMove::LeaveRewards(Vec3 position, int monsterScore, std::string_view cause) {
    world().Instantiate(Effect_Kill, position, Steering::kLyingFlat);
    // Integer division rounds down and max keeps at least one: a score of 250 leaves 12 cubes and,
    // below, a star count of 2; a score of 15 leaves one of each.
    Run(DropGoldCubes(position, std::max(1, monsterScore / kScorePerGoldCube)));
    AudioManager::Instance->PlaySound(AudioManager::Instance->SFX_MonsterKill, position);
    Stage().SpawnItemStar(cause, std::max(1, monsterScore / kScorePerStar), position);
}

Routine CharacterMove::DropGoldCubes(Vec3 position, int count) {
    for (int i = 0; i < count; ++i) {
        world().Instantiate(itemSugarGold, position);
        // Up to ten cubes appear together. Beyond that they come one at a time: 12 cubes are
        // spread over about 0.6 seconds.
        if (count > kMostCubesAtOnce) co_await Seconds{kGoldCubeInterval};
    }
}
