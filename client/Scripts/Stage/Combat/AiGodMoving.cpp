/*
 * Moves a companion that hunts monsters near the player and otherwise trails the player. OnFrame
 * keeps or picks a target and approaches it; within firing range it starts CollectMonster, which
 * fires a salvo, forgets the target and rests. While isCollecting is set, OnFrame does nothing, so
 * the companion stands still.
 */
#include "client/Scripts/Stage/Combat/AiGodMoving.h"

#include "client/Scripts/Stage/AddScore.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "client/Scripts/Util/DebugU.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(AiGodMoving, detectionRadius, followDistance, monsterLayer, skillEffect, effectWalk, effectPrefab,
                 footprintInterval);

namespace {

constexpr float kHoverHeight = 2, kFiringRange = 4;
constexpr int kSalvoShots = 3;
constexpr float kMuzzleDistance = 0.5f, kShotReach = 7, kShotInterval = 0.1f, kRestSeconds = 1;

}  // namespace

void AiGodMoving::OnStart() {
    character = world().FindWithTag(Tags::kPlayer);
    fixedYPosition = Steering::BaseHeight() + kHoverHeight;
    StartFootprints();
}

void AiGodMoving::StartFootprints() {
    // A call while the routine still runs changes nothing, so there is never a second trail.
    if (!IsRunning(footprintCoroutine))
        footprintCoroutine = Run(Steering::GenerateFootprints(&object(), effectWalk, footprintInterval));
}

void AiGodMoving::OnFrame() {
    if (isCollecting) return;
    // The range is measured from the player, not from the companion, so a target is given up once
    // the player has moved away from it.
    if (!IsMonsterInRange(targetMonster)) targetMonster = FindRandomMonster();
    targetMonster ? MoveToMonster() : FollowCharacter();
}

bool AiGodMoving::IsMonsterInRange(const Object* monster) const {
    return monster && Distance(monster->Position(), character->Position()) <= detectionRadius;
}

Object* AiGodMoving::FindRandomMonster() const {
    return Steering::PickNear(world(), character->Position(), detectionRadius, monsterLayer);
}

void AiGodMoving::RotateTowards(Vec3 targetPosition) {
    Steering::TurnTowards(object(), targetPosition, rotationSpeed * DeltaTime());
}

void AiGodMoving::FollowCharacter() {
    RotateTowards(character->Position());
    // Uses the world's forward axis, so the spot doesn't swing round when the player turns.
    const Vec3 behind = Steering::AtHeight(character->Position(), fixedYPosition) - kForward * followDistance;
    Steering::StepTowards(object(), behind, moveSpeed * DeltaTime());
}

void AiGodMoving::MoveToMonster() {
    RotateTowards(targetMonster->Position());
    const Vec3 spot = Steering::AtHeight(targetMonster->Position(), fixedYPosition);
    Steering::StepTowards(object(), spot, moveSpeed * DeltaTime());
    // The spot lies at hover height, so the monster's own height doesn't count towards the range.
    if (Distance(object().Position(), spot) < kFiringRange) Run(CollectMonster());
}

Routine AiGodMoving::CollectMonster() {
    isCollecting = true;
    const Vec3 start = object().Position() + object().Forward() * kMuzzleDistance;
    // Start and end are fixed once for the salvo: each shot gets a path of 7 - 0.5 = 6.5 units
    // straight ahead and doesn't follow the monster.
    const Vec3 end = object().Position() + object().Forward() * kShotReach;
    const Vec3 heading = EulerAngles(LookRotation(end - start));
    DebugU::Log("targetRotation.eulerAngles: ", heading);
    // Keeps only the turn about the vertical axis, less 90 degrees: a heading of 120 gives 30.
    const Quat aim = Euler(0, heading.y - 90, 0);
    for (int i = 0; i < kSalvoShots; ++i) {
        // The stage carries the shot, which would otherwise hang in the air when the companion's time is up.
        Stage().Run(Steering::MoveMissile(world().Instantiate(skillEffect.at(0), start, aim), end, missileSpeed));
        co_await Seconds{kShotInterval};
    }
    // Makes OnFrame pick afresh after the rest. Salvo and rest take about 3 * 0.1 + 1 = 1.3
    // seconds.
    targetMonster = nullptr;
    co_await Seconds{kRestSeconds};
    isCollecting = false;
}

void AiGodMoving::AddPointMonster(Object& item) {
    // No effect appears for a cube that somebody else has taken, since that gives 0 points.
    if (CollectCube(item) > 0) world().Instantiate(effectPrefab, Steering::AtHeight(item.Position(), fixedYPosition));
}
