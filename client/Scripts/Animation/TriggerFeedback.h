#pragma once

#include <string>
#include <vector>

#include "engine/anim/FeedbackSet.h"

// Plays a feedback set a moment after something has entered the boss zone's trigger. Without a delay it plays at once,
// so that a trigger which removes itself on entry, as the boss gate does, still has it played.
class TriggerFeedback : public engine::Component {
public:
    std::string type;  // Only "BossEnter" does anything.
    float delay = 0;
    std::vector<engine::Handle<engine::FeedbackSet>> FeedbackSets;

    void OnTriggerEnter(engine::Object& other) override;
};
