/*
 * Moves a pet about the navigation mesh and interrupts the walk with short actions. OnFrame counts
 * down to the next decision, which either picks a new destination or starts an action. While an
 * action plays, only the two timers run, until EndAction sets the pet walking again. A separate
 * repeating call may give the pet a star, which OnFrame then keeps above its head.
 */
#include "client/Scripts/Island/AiPetMoving.h"

#include "client/Scripts/Island/IslandGetStarItem.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/scene/Fields.h"

using engine::Vec3;

namespace {

// Each pet type has one action fewer, taken off the end.
constexpr struct {
    const char* trigger;
    // A pointer to the member, so the length comes from the fields of the pet that plays the
    // action.
    float AiPetMoving::*duration;
} kActions[] = {{"isSit", &AiPetMoving::sitEatDuration},
                {"isEat", &AiPetMoving::sitEatDuration},
                {"isClicked", &AiPetMoving::basicDuration}};
constexpr float kWanderChance = 0.5f;

constexpr float kFirstStarCheck = 7, kStarCheckInterval = 10;
// For each check. With one every 10 seconds, a star comes after about 200 seconds on average.
constexpr float kStarChance = 0.05f;
constexpr float kStarScale = 0.8f;
const Vec3 kStarHeight{0, 2, 0};

// Draws points in the cube around the sphere and rejects those outside, which keeps the spread
// even. About half of the draws are accepted.
Vec3 InsideUnitSphere(engine::Random& random) {
    while (true) {
        const Vec3 point{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)};
        if (engine::Length(point) <= 1) return point;
    }
}

}  // namespace

ENGINE_COMPONENT(AiPetMoving, movementRadius, actionInterval, basicDuration, sitEatDuration, petType, starItemPrefabs);

void AiPetMoving::PlayRandomAction() {
    isActionPlaying = true;
    agent->ResetPath();
    SetWalking(false);
    // Type 1 leaves 3 - 1 = 2 actions, sit and eat. The clamp keeps at least one: type 5 counts as
    // 2 and leaves only sitting.
    const size_t validActions = std::size(kActions) - std::clamp<int>(petType, 0, std::size(kActions) - 1);
    const auto& action = kActions[random().Index(validActions)];
    animator->SetTrigger(action.trigger);
    actionDuration = this->*action.duration;
}

void AiPetMoving::SetRandomDestination() {
    const Vec3 wanted = object().Position() + InsideUnitSphere(random()) * movementRadius;
    const auto onMesh = world().Get<engine::Navigation>().SamplePosition(wanted, movementRadius);
    // With no mesh in reach the pet keeps its present path until the next decision.
    if (!onMesh) return;
    agent->SetDestination(*onMesh);
    SetWalking(true);
}

void AiPetMoving::EndAction() {
    isActionPlaying = false;
    SetWalking(true);
    // A trigger that the animator has not used yet would otherwise start its action later, during
    // the walk.
    for (const auto& action : kActions) animator->ResetTrigger(action.trigger);
}

void AiPetMoving::StarItemSpawn() {
    if (starItem || random().Unit() > kStarChance) return;
    starItem = world().Instantiate(starItemPrefabs, object().Position() + kStarHeight);
    starItem->SetLocalScale(kStarScale);
    starItem->Need<engine::Animation>().PlayClip("blumUi0_8to1.2");
    starItem->Need<IslandGetStarItem>().type = IslandGetStarItem::kCarried;
}

void AiPetMoving::OnCreate() {
    agent = &object().Need<engine::NavAgent>();
    animator = &object().Need<engine::Animator>();
    ResetActionTimer();
    SetWalking(true);
}

void AiPetMoving::OnEnable() {
    CallEvery(kFirstStarCheck, kStarCheckInterval, [this] { StarItemSpawn(); });
}

void AiPetMoving::OnDisable() {
    CancelCalls();
    // The star is an object of its own and would otherwise stay behind.
    if (starItem) starItem->Destroy();
}

void AiPetMoving::OnFrame() {
    // Runs on during an action. With the defaults, a 10-second sit leaves it near -5, so the next
    // decision falls in the frame after the sit ends.
    actionTimer -= DeltaTime();
    if (isActionPlaying) {
        actionDuration -= DeltaTime();
        if (actionDuration <= 0) EndAction();
        return;
    }
    if (actionTimer <= 0) {
        random().Unit() > kWanderChance ? PlayRandomAction() : SetRandomDestination();
        ResetActionTimer();
    }
    if (starItem) starItem->SetPosition(object().Position() + kStarHeight);
}

void AiPetMoving::SetWalking(bool walking) {
    agent->isStopped = !walking;
    animator->SetBool("isWalking", walking);
}
