#pragma once

#include <cstdint>

namespace engine {

// The frame's clocks, in seconds. Game time is real time multiplied by `scale`.
struct Time {
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    float scale = 1;
    float delta = 0, realDelta = 0;
    // Since the world was made. During a physics step, `now` is the time of that step.
    double now = 0, realNow = 0;
    uint64_t frame = 0;
};

}  // namespace engine
