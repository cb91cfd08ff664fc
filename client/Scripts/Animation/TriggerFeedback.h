#pragma once

#include <string>
#include <vector>

#include "engine/anim/FeedbackSet.h"

// Plays a feedback set a moment after something has entered the boss zone's trigger.
class TriggerFeedback : public engine::Component {
public:
    std::string type;  // Only "BossEnter" does anything.
    float delay = 0;
    std::vector<engine::Handle<engine::FeedbackSet>> FeedbackSets;

    void OnTriggerEnter(engine::Object& other) override;

private:
    engine::Routine PlayAfterDelay();
};
