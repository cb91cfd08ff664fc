#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Resources.h"

// The colours of a whole day: midnight is at 0 and 1, dawn at 0.3 and dusk at 0.7.
struct LightPreset {
    // Reads presets/<name>.json.
    static std::shared_ptr<LightPreset> Load(engine::Resources& resources, const std::string& name);

    engine::Gradient AmbientColour, DirectionalColour, FogColour;
};
