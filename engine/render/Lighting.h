#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The light that falls on the models of one picture. As it stands it is the studio light of models on an overlay.
struct Lighting {
    static constexpr int kMaxLamps = 4;
    static constexpr float kNoFog = 1e9f;

    struct Lamp {
        Vec3 position;
        float range;
        Color color;
    };

    // Shaded sides have this colour. The sun lifts lit sides from there towards white.
    Color ambient{0.80f, 0.75f, 0.90f};
    Color sun;
    Vec3 toSun{-0.42f, 0.66f, -0.62f};
    Color fog;
    float fogStart = kNoFog, fogEnd = 2 * kNoFog;
    std::vector<Lamp> lamps;
};

}  // namespace engine
