/*
 * Runs the tutorial's overlay and records its step. SetTarget aims the veil, finger and bubble at
 * one element, and ShowOverlay switches them together with the touch gates. OnLateFrame then
 * checks the target in every frame, hiding the overlay while the target cannot be pressed and
 * bringing it back afterwards, until ClearTarget drops it.
 */
#include "client/Scripts/Tutorial/TutorialManager.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Data/ServerQDataManager.h"
#include "client/Scripts/Tutorial/FingerClickEffect.h"
#include "client/Scripts/Tutorial/TutorialMaskRaycast.h"
#include "client/Scripts/Tutorial/TutorialSpeechBubble.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(TutorialManager, highlightMaterial, canvas, radiusRatio, maskRaycast, fingerEffect, speechBubble);

namespace {

constexpr float kSoftnessRatio = 0.02f;

}  // namespace

void TutorialManager::OnCreate() {
    if (!engine::ClaimInstance(instance, this)) object().Destroy();
    if (!highlightMaterial) return;
    // The same ratio sets the touch radius in SetTarget, so the painted hole and the open one
    // agree.
    highlightMaterial->SetFloat(TutorialMaskRaycast::kRadius, radiusRatio);
    highlightMaterial->SetFloat(TutorialMaskRaycast::kSoftness, kSoftnessRatio);
    maskRaycast->maskMaterial = highlightMaterial;
}

// A target that is gone, hidden or covered cannot be pressed, and would leave a veil that nothing can lift.
void TutorialManager::OnLateFrame() {
    const bool reachable = targetUI && IsReachable(*targetUI);
    // Only on a change, since ShowOverlay restarts the finger's animation and sets the gates anew.
    if (reachable != isActiveTutorial) ShowOverlay(reachable);
    PlaceHole();
}

// In every frame, so that the hole stays where touches get through while a popup is still opening.
void TutorialManager::PlaceHole() {
    if (!targetUI || !highlightMaterial) return;
    // The material wants a fraction of the screen: (270, 960) on 1080 x 1920 becomes (0.25, 0.5).
    highlightMaterial->SetVector(TutorialMaskRaycast::kCenter, targetUI->ScreenCenter() / world().screen().Size());
}

bool TutorialManager::IsReachable(const engine::RectTransform& ui) const {
    if (!ui.object().IsActive()) return false;
    // The topmost thing hit may be a child of the target, such as its label, so the search climbs
    // through the parents. Reaching the root without meeting the target means that something else
    // covers it.
    const engine::Object* hit = world().Get<engine::EventSystem>().HitTest(ui.ScreenCenter());
    while (hit && hit != &ui.object()) hit = hit->parent();
    return hit != nullptr;
}

void TutorialManager::Advance(int step) {
    Game().tutorial = step;
    // The form reads the step when it is built, not when it is queued, so it carries the step that
    // is current by then.
    ServerQDataManager::instance->EnqueueReward({Data().url_tutorialUpdate, [] {
                                                     return engine::Form{{"tutorial", Game().tutorial}};
                                                 }});
}

void TutorialManager::SetTarget(engine::RectTransform& ui, const std::string& message,
                                std::optional<engine::Vec2> offset, std::optional<engine::Vec2> pivot) {
    targetUI = &ui;
    maskRaycast->radius = radiusRatio * world().screen().Size().x;
    // SetPivot does not move the bubble, so it comes before the calls that place it. Without a
    // pivot or an offset, the bubble keeps the ones it had.
    if (pivot) speechBubble->SetPivot(*pivot);
    speechBubble->SetTarget(&ui);
    if (offset) speechBubble->SetOffset(*offset);
    speechBubble->SetMessage(message);
    ShowOverlay(true);
    PlaceHole();
}

void TutorialManager::ClearTarget() {
    targetUI = nullptr;
    ShowOverlay(false);
}

void TutorialManager::ShowOverlay(bool shown) {
    isActiveTutorial = shown;
    maskRaycast->targetUI = targetUI;
    maskRaycast->object().SetActive(shown);
    fingerEffect->object().SetActive(shown);
    // Comes after the activation, because the finger ignores a target's position while it is
    // inactive.
    fingerEffect->SetTarget(targetUI);
    speechBubble->object().SetActive(shown);
    // The flags from before an earlier step that is still shown are the ones to come back to.
    RestoreGates();
    // Needs a target, so ShowOverlay may be called with true only while one is set.
    if (shown) Gate(targetUI->object());
}

engine::Routine TutorialManager::ForceStartTutorial(int id, engine::Handle<engine::RectTransform> target,
                                                    std::string message, engine::Vec2 offset, engine::Vec2 pivot,
                                                    float delay) {
    co_await engine::Seconds(delay);
    Game().tutorial = id;
    // The target may have gone during the delay. The step is set even so, but unlike in Advance it
    // is not queued for the server.
    if (target) SetTarget(*target, message, offset, pivot);
}

void TutorialManager::Gate(engine::Object& target) {
    if (const engine::Canvas* gated = canvas ? canvas.Get() : target.GetInParents<engine::Canvas>()) {
        for (engine::CanvasGroup* group : gated->object().GetAllInChildren<engine::CanvasGroup>()) {
            // Keeps each group's old flag for RestoreGates.
            previousRaycastStates.emplace_back(group, std::exchange(group->takesTouches, false));
        }
    }
    // Must follow the loop, which may just have switched off the target's own group.
    engine::CanvasGroup* own = target.Get<engine::CanvasGroup>();
    (own ? *own : target.Add<engine::CanvasGroup>()).takesTouches = true;
}

void TutorialManager::RestoreGates() {
    // The list is emptied as it is read, so a second call changes nothing.
    for (const auto& [group, tookTouches] : std::exchange(previousRaycastStates, {})) {
        if (group) group->takesTouches = tookTouches;
    }
}
