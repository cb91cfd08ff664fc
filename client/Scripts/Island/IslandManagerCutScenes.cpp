/*
 * Plays the cut-scenes that show a new pet or a new piece of land. ShowArrival creates the effect
 * and starts CutScene, which hides the canvas, waits for ZoomToTarget and shows the canvas again.
 * ZoomToTarget switches to the second camera, aims it and switches back when the time is over. A
 * pet is placed by a routine of its own while the scene runs.
 */
#include "client/Scripts/Island/IslandManager.h"
#include "engine/anim/RotationComposer.h"
#include "engine/anim/Tween.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/render/Camera.h"

using engine::Handle;
using engine::Object;
using engine::Vec3;

namespace {

// The camera's aim slides by this much, which brings into the middle of the picture what stands kTargetBehind nearer
// than its target.
const Vec3 kAimOffset{-5, -13, 0};
constexpr float kAimSeconds = 1;
const Vec3 kTargetBehind{0, 0, -36.55f};
constexpr float kCloseUpSize = 15;

// How far below its resting place a piece starts: one that rests at height 2 rises from -3.
const Vec3 kPieceDepth{0, 5, 0};
constexpr float kPieceSeconds = 3;

}  // namespace

void IslandManager::SpawnPetAdd(int petNo) {
    if (!petInvenDict.contains(petNo)) return;
    // Drawn once and shared, so that the camera looks at the very spot where the pet will appear.
    const Vec3 position = GetRandomNavMeshPosition();
    ShowArrival(position, returnDelay, petGroupTransform);
    Run(PlacePetMidway(petNo, position));
}

void IslandManager::SpawnIslandObjectsAdd(Object* objects) {
    // Both positions are read before the piece is lowered, so the camera aims at where the first
    // child will rest and not at where it starts.
    const Vec3 resting = objects->Position();
    const Vec3 middle = objects->ChildAt(0)->Position();
    objects->SetPosition(resting - kPieceDepth);
    objects->SetActive(true);
    engine::TweenMove(*objects, resting, kPieceSeconds).Eased(engine::Ease::OutQuad);
    ShowArrival(middle, kPieceSeconds, nullptr);
}

void IslandManager::SpawnIslandAdd(Vec3 spawnPosition, float cameraSize) {
    Run(CutScene(spawnPosition, kLandmarkSeconds, cameraSize));
}

engine::Routine IslandManager::ZoomToTarget(Vec3 targetPosition, float return_delay, float size) {
    UseCutSceneCamera(true);
    Object* target = world().CreateObject("TempCamTarget");
    target->SetPosition(targetPosition);
    // Also when the island is left in the middle of the scene.
    target->DestroyAfter(return_delay);
    VCam->orthographicSize = size;
    VCam->object().SetPosition(targetPosition + cameraOffset);
    VCam->lookAt = target;
    if (auto* composer = VCam->Get<engine::RotationComposer>()) {
        composer->targetOffset = Vec3(0);
        engine::TweenValue(VCam->object(), Vec3(0), kAimOffset, kAimSeconds,
                           [composer](Vec3 offset) { composer->targetOffset = offset; });
    }
    co_await engine::Seconds(return_delay);
    UseCutSceneCamera(false);
}

void IslandManager::UseCutSceneCamera(bool use) {
    mainCamera->object().SetActive(!use);
    secondaryCamera->object().SetActive(use);
}

engine::Routine IslandManager::CutScene(Vec3 target, float seconds, float size) {
    const Handle<Object> canvas = world().Find(kCanvasName);
    if (canvas) canvas->SetActive(false);
    co_await ZoomToTarget(target, seconds, size);
    // Tested again, since the canvas may have gone during the wait.
    if (canvas) canvas->SetActive(true);
}

void IslandManager::ShowArrival(Vec3 place, float seconds, Object* effectParent) {
    // The effect and the camera's target share one shifted point: a place at z 50 gives 13.45.
    world().Instantiate(effect_petadd, place + kTargetBehind, engine::kNoRotation, effectParent);
    Run(CutScene(place + kTargetBehind, seconds, kCloseUpSize));
}

engine::Routine IslandManager::PlacePetMidway(int petNo, Vec3 position) {
    // With a returnDelay of 4 the pet appears after 2 seconds, halfway through the scene that
    // ShowArrival has started.
    co_await engine::Seconds(returnDelay / 2);
    PlacePet(petNo, position);
}
