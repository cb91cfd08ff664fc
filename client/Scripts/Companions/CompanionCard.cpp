/*
 * Builds a tutorial anchor for a single step, with isAwake off, and hands its ownership to the
 * card's BtnSummon child.
 */
#include "client/Scripts/Companions/CompanionCard.h"

#include "client/Scripts/Tutorial/TutorialPoint.h"

void AnchorTutorial(const engine::Object& card, int step, engine::Vec2 speechOffset, engine::Vec2 speechPivot) {
    auto anchor = std::make_unique<TutorialPoint>();
    anchor->tutorialIds = {step};
    anchor->isAwake = false;
    anchor->speechOffset = speechOffset;
    anchor->speechPivot = speechPivot;
    card.Child("BtnSummon")->Add(std::move(anchor));
}
