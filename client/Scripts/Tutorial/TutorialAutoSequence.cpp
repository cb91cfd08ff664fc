/*
 * Waits out the pause steps: OnFrame looks up the current step's delay, and AdvanceAfter moves on
 * when it is over.
 */
#include "client/Scripts/Tutorial/TutorialAutoSequence.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Tutorial/TutorialManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(TutorialAutoSequence);

void TutorialAutoSequence::OnFrame() {
    const auto delay = tutorialDelays.find(Game().tutorial);
    if (!isTriggering && delay != tutorialDelays.end()) Run(AdvanceAfter(delay->first, delay->second));
}

engine::Routine TutorialAutoSequence::AdvanceAfter(int step, float seconds) {
    // Stays set through the wait, or OnFrame would start another routine in each frame.
    isTriggering = true;
    co_await engine::Seconds(seconds);
    TutorialManager::Advance(step + 1);
    isTriggering = false;
}
