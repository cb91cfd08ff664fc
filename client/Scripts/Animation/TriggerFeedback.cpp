#include "client/Scripts/Animation/TriggerFeedback.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(TriggerFeedback, type, delay, FeedbackSets);

void TriggerFeedback::OnTriggerEnter(engine::Object&) {
    if (type == "BossEnter") Run(PlayAfterDelay());
}

engine::Routine TriggerFeedback::PlayAfterDelay() {
    co_await engine::Seconds{delay};
    if (!FeedbackSets.empty() && FeedbackSets[0]) FeedbackSets[0]->Play();
}
