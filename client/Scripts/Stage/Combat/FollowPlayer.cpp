/*
 * Decides each frame how fast the monster is, whether it animates, and whether it chases or turns.
 * The slowdown comes from DestroyMonsterTime, and the distance to the character is compared with
 * two separate radii. Chasing and turning are independent, so one type can do both in a frame.
 */
#include "client/Scripts/Stage/Combat/FollowPlayer.h"

#include "client/Scripts/Stage/Combat/DestroyMonsterTime.h"
#include "client/Scripts/Stage/Combat/HPBarManager.h"
#include "client/Scripts/Stage/Steering.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(FollowPlayer, monsterType, monsterSpeed, rotationSpeed, detectionRadius, animationRadius);

namespace {

constexpr float kSlowedFactor = 0.5f, kSlowestSpeed = 0.1f;

}  // namespace

void FollowPlayer::OnStart() {
    isTriggerSugar = 1;
    health = &object().Need<DestroyMonsterTime>();
    bar = &object().Need<HPBarManager>();
    animator = Get<Animator>();
    _monsterSpeed = monsterSpeed;
}

void FollowPlayer::OnFrame() {
    monsterState = health->GetMonsterState();
    // Starts from the speed saved in OnStart, so the halving does not build up from frame to
    // frame: 3 stays at 1.5 while slowed. The floor turns 0.15 into 0.1 instead of 0.075.
    monsterSpeed = monsterState == 1 ? std::max(_monsterSpeed * kSlowedFactor, kSlowestSpeed) : _monsterSpeed;
    distanceToPlayer = DistanceToPlayer();
    const bool awake = distanceToPlayer <= animationRadius;
    if (animator) animator->SetEnabled(awake);
    if (awake) bar->SetActiveDamage();

    const bool near = distanceToPlayer <= detectionRadius;
    const bool chasesWhenNear = monsterType == kChasesWhenNear || monsterType == kTurnsAndChasesWhenNear;
    if (monsterType == kChases || (chasesWhenNear && near)) Chase(monsterSpeed);
    if (monsterType != kTurnsAndChasesWhenNear && monsterType != kTurnsWhenNear) return;
    if (animator) animator->SetBool("isAroundPlayer", near);
    if (near) Turn();
}

void FollowPlayer::Turn() {
    Vec3 angles = EulerAngles(object().Rotation());
    // Just the yaw is taken from the look direction; pitch and roll stay as they are.
    angles.y = EulerAngles(LookRotation(PlayerAtOwnHeight() - object().Position())).y;
    object().SetRotation(Slerp(object().Rotation(), Euler(angles), rotationSpeed * DeltaTime()));
}

void FollowPlayer::OnTriggerEnter(Object& other) {
    // OnStart sets the flag to 1, so this removes at most one cube, and just one touched before
    // the start.
    if (isTriggerSugar != 0 || other.tag() != Tags::kSugar) return;
    other.Destroy();
    isTriggerSugar = 1;
}
