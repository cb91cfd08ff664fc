/*
 * Steers the pet towards a chosen cube, or else the character, and starts PickUp once the cube is
 * within reach. While isCollecting is set, OnFrame only updates the visibility, and the end of
 * PickUp clears it. OnTriggerStay collects only during the short isOnTrigger window at the start
 * of a pickup.
 */
#include "client/Scripts/Companions/PetBehavior.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/AddScore.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float kReach = 0.1f;
// How long a pickup also takes the other cubes that the pet touches.
constexpr float kContactSeconds = 0.1f;
constexpr float kSidestepRate = 4;

}  // namespace

ENGINE_COMPONENT(PetBehavior, petNo, detectionRadius, moveSpeed, rotationSpeed, footprintInterval, cubeLayer,
                 effectWalk, effectPrefab, figure, placeInLine);

void PetBehavior::OnStart() {
    character = world().FindWithTag(Tags::kPlayer);
    for (engine::Visual* visual : object().GetAllInChildren<engine::Visual>()) renderers_.emplace_back(visual);
    object().Need<engine::Animator>().SetBool("isRun", true);
    Run(Steering::GenerateFootprints(figure, effectWalk, footprintInterval));
}

void PetBehavior::OnFrame() {
    const bool hidden = gameManager::instance && Stage().isRotateCubeAnimation;
    for (const auto& renderer : renderers_) renderer->SetEnabled(!hidden);
    if (isCollecting || !character) return;

    // The distance is measured from the character and not from the pet. With a radius of 5, a
    // target is given up once the character is more than 5 away from it.
    if (!targetCube || engine::Distance(targetCube->Position(), character->Position()) > detectionRadius) {
        targetCube = Steering::PickNear(world(), character->Position(), detectionRadius, cubeLayer);
    }
    const engine::Vec3 goal = (targetCube ? targetCube : character)->Position();
    Steering::TurnTowards(object(), goal, rotationSpeed * DeltaTime());
    Steering::StepTowards(object(), goal, moveSpeed * DeltaTime());
    // On the way to a cube the model moves back to the pet's own centre, which is the point that
    // has to reach the cube.
    const engine::Vec3 place = targetCube ? engine::Vec3{0} : placeInLine;
    figure->SetLocalPosition(engine::Lerp(figure->LocalPosition(), place, kSidestepRate * DeltaTime()));
    if (targetCube && engine::Distance(object().Position(), targetCube->Position()) < kReach) Run(PickUp());
}

engine::Routine PetBehavior::PickUp() {
    isCollecting = isOnTrigger = true;
    Collect(*std::exchange(targetCube, nullptr));
    co_await engine::Seconds{kContactSeconds};
    isOnTrigger = false;
    // Looked up after the wait and used before the next one, so the pointer is not held while the
    // inventory may change.
    const DataInfo::PetInven* petInven = FindRow(Game().petInven, petNo);
    const int level = petInven ? Data().expToLevelingPet(petInven->exp) : 1;
    // This adds to the contact time: at level 4 it is 1 - 0.3 = 0.7 s, so the pet sets off again
    // after 0.8 s.
    co_await engine::Seconds{PickupWait(level)};
    isCollecting = false;
}

void PetBehavior::OnTriggerStay(engine::Object& other) {
    if (isOnTrigger && cubeLayer.Has(other.layer())) Collect(other);
}

void PetBehavior::Collect(engine::Object& cube) {
    // The effect needs a result above 0, but the cube is removed in either case.
    if (CollectCube(cube) > 0) world().Instantiate(effectPrefab, cube.Position());
    cube.Destroy();
}
