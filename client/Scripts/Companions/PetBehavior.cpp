#include "client/Scripts/Companions/PetBehavior.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float kReach = 0.1f;
// How long a pickup also takes the other cubes that the pet touches.
constexpr float kContactSeconds = 0.1f;
// A direction whose level part is shorter than this is too steep to face.
constexpr float kLeastLevel = 0.1f;
constexpr float kSidestepRate = 4;

}  // namespace

ENGINE_COMPONENT(PetBehavior, petNo, detectionRadius, moveSpeed, rotationSpeed, footprintInterval, cubeLayer,
                 effectWalk, effectPrefab, figure, placeInLine);

void PetBehavior::OnStart() {
    character = world().FindWithTag("Player");
    for (engine::Visual* visual : object().GetAllInChildren<engine::Visual>()) renderers_.emplace_back(visual);
    object().Need<engine::Animator>().SetBool("isRun", true);
    Run(LeaveFootprints());
}

void PetBehavior::OnFrame() {
    if (isCollecting || !character) return;

    if (!targetCube || engine::Distance(targetCube->Position(), character->Position()) > detectionRadius) {
        targetCube = ChooseCube();
    }
    RunTowards((targetCube ? targetCube : character)->Position());
    const engine::Vec3 place = targetCube ? engine::Vec3{0} : placeInLine;
    figure->SetLocalPosition(engine::Lerp(figure->LocalPosition(), place, kSidestepRate * DeltaTime()));
    if (targetCube && engine::Distance(object().Position(), targetCube->Position()) < kReach) Run(PickUp());
}

engine::Object* PetBehavior::ChooseCube() const {
    const auto cubes = world().Get<engine::Physics>().OverlapSphere(character->Position(), detectionRadius, cubeLayer);
    return cubes.empty() ? nullptr : cubes[random().Index(cubes.size())];
}

void PetBehavior::RunTowards(engine::Vec3 point) {
    const engine::Vec3 level = engine::Normalized(point - object().Position()) * engine::Vec3{1, 0, 1};
    if (engine::Length(level) > kLeastLevel) {
        object().SetRotation(
            engine::Slerp(object().Rotation(), engine::LookRotation(level), rotationSpeed * DeltaTime()));
    }
    object().SetPosition(engine::MoveTowards(object().Position(), point, moveSpeed * DeltaTime()));
}

engine::Routine PetBehavior::PickUp() {
    isCollecting = isOnTrigger = true;
    Collect(*std::exchange(targetCube, nullptr));
    co_await engine::Seconds{kContactSeconds};
    isOnTrigger = false;
    const DataInfo::PetInven* petInven = FindRow(Game().petInven, petNo);
    const int level = petInven ? Data().expToLevelingPet(petInven->exp) : 1;
    co_await engine::Seconds{PickupWait(level)};
    isCollecting = false;
}

void PetBehavior::OnTriggerStay(engine::Object& other) {
    if (isOnTrigger && cubeLayer.Has(other.layer())) Collect(other);
}

void PetBehavior::Collect(engine::Object& cube) {
    cube.Destroy();
    world().Instantiate(effectPrefab, cube.Position());
}

engine::Routine PetBehavior::LeaveFootprints() {
    for (;;) {
        world().Instantiate(effectWalk, figure->Position(), engine::Euler(-90, 0, 0));
        co_await engine::Seconds{footprintInterval};
    }
}
