/*
 * Plays only the first of the listed feedback sets, and nothing when the list is empty.
 */
#include "client/Scripts/Animation/TriggerFeedback.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(TriggerFeedback, type, delay, FeedbackSets);

void TriggerFeedback::OnTriggerEnter(engine::Object&) {
    if (type == "BossEnter" && !FeedbackSets.empty()) Run(engine::PlayAfter(FeedbackSets[0], delay));
}
