/*
 * Turns the whole level when the player enters a tunnel and holds the player at the exit point
 * meanwhile. The trigger handlers share a counter on the stage, so that one passage starts one
 * turn. StartRotation picks the angles and RotateToTarget eases the level towards them, with
 * CharacterMove switched off from the entry until the turn is done.
 */
#include "client/Scripts/Stage/Level/TunnelController.h"

#include "client/Scripts/Stage/Player/CharacterMove.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(TunnelController, TunnelType, targetAngle, RePostion, rotationSpeed);

namespace {

const std::pair<std::string_view, Vec3> kOrientations[] = {
    {gameManager::kTopFace, {0, 0, 0}}, {"TopToDown", {90, 0, 0}}, {"TopToRight", {0, 0, 90}}};
constexpr float kArrivedDegrees = 0.1f;
constexpr int kLastPassageEvent = 3;

}  // namespace

void TunnelController::OnStart() {
    player = world().FindWithTag(Tags::kPlayer);
    Leveling = Stage().LevelClone;
}

void TunnelController::OnTriggerEnter(Object& other) {
    // The count goes up even when the entry is refused. One passage runs: enter here 0 to 1, which
    // starts the turn; leave, 2; enter the far mouth, refused, 3; leave, back to 0.
    if (other.tag() != Tags::kPlayer || Stage().isTunnelExitProccess++ != 0 || Stage().isRotateCubeAnimation) return;
    Stage().isRotateCubeAnimation = true;
    player->Need<CharacterMove>().SetEnabled(false);
    StartRotation();
}

void TunnelController::OnTriggerExit(Object& other) {
    if (other.tag() != Tags::kPlayer || !gameManager::instance) return;
    int& events = Stage().isTunnelExitProccess;
    events = events >= kLastPassageEvent ? 0 : events + 1;
}

void TunnelController::StartRotation() {
    for (const auto& [type, angles] : kOrientations) {
        // A TunnelType outside the table keeps the targetAngle set on the component.
        if (type == TunnelType) targetAngle = angles;
    }
    // CharacterMove::PinToFace picks its axis by this name, so it has to be in place before that
    // component is switched on again.
    Stage().roundRotationState = TunnelType;
    if (Leveling && !IsRunning(rotationCoroutine)) rotationCoroutine = Run(RotateToTarget());
}

Routine TunnelController::RotateToTarget() {
    const Quat start = Leveling->Rotation(), target = Euler(targetAngle);
    for (float progress = 0; Angle(Leveling->Rotation(), target) >= kArrivedDegrees;) {
        progress = std::min(progress + rotationSpeed * DeltaTime(), 1.0f);
        // Blends from the fixed start, not from the current rotation; otherwise the easing would
        // be applied again on top of each earlier step.
        Leveling->SetRotation(Nlerp(start, target, ApplyEase(Ease::OutQuad, progress)));
        player->SetPosition(RePostion->Position());
        co_await NextFrame{};
    }
    // Removes the last fraction of a degree, so that errors do not add up over several turns.
    Leveling->SetRotation(target);
    Stage().isRotateCubeAnimation = false;
    player->Need<CharacterMove>().SetEnabled(true);
}
