#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace builder {

inline constexpr int kSampleRate = 44100;

// Interleaved sound at kSampleRate.
struct Samples {
    int channels = 1;
    std::vector<float> values;
};

// A tune from its score, in stereo (docs/sound.md).
Samples RenderScore(const engine::Value& score);

// An effect from its layers, in mono.
Samples RenderEffect(const engine::Value& layers);

// Scales the sound so that its loudest stretch of that many seconds has this level, and rounds off peaks that would
// clip.
void SetLoudness(Samples& samples, float decibels, float stretchSeconds);

std::string EncodeOgg(const Samples& samples);

}  // namespace builder
