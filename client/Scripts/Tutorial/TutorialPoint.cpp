/*
 * Ties a button to its tutorial steps. ShowIfDue hands the button to the TutorialManager when one
 * of its steps is current, and OnPointerDown runs the button's action, advances the step and
 * clears the overlay.
 */
#include "client/Scripts/Tutorial/TutorialPoint.h"

#include <algorithm>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Tutorial/TutorialManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

ENGINE_COMPONENT(TutorialPoint, tutorialIds, isAwake, speechOffset, speechPivot);

void TutorialPoint::OnStart() {
    if (isAwake) ShowIfDue();
}

void TutorialPoint::OnFrame() {
    if (!isAwake) ShowIfDue();
}

bool TutorialPoint::IsAtOwnStep() const {
    return TutorialManager::instance && std::ranges::count(tutorialIds, Game().tutorial) > 0;
}

void TutorialPoint::ShowIfDue() {
    // The insert fails for a step already shown, so the check in every frame sets the target only
    // once per step.
    if (!IsAtOwnStep() || !triggeredSet.insert(Game().tutorial).second) return;
    activeTutorialId = Game().tutorial;
    const std::string message = Localized("desc_tutorial" + std::to_string(activeTutorialId));
    TutorialManager::instance->SetTarget(object().Need<engine::RectTransform>(), message, speechOffset, speechPivot);
}

void TutorialPoint::OnPointerDown(engine::PointerEvent& event) {
    // At other steps the event is left alone, and the button gets its ordinary click.
    if (!IsAtOwnStep()) return;
    // The button acts now, and must not act again when the finger lifts.
    event.clicks = false;
    if (const engine::Button* button = Get<engine::Button>()) button->onClick.Invoke();
    TutorialManager::Advance(Game().tutorial + 1);
    TutorialManager::instance->ClearTarget();
}
