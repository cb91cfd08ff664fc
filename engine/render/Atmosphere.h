#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

// The ambient light and the fog. Of those that are switched on, the newest counts.
class Atmosphere : public Component {
public:
    Color ambient = Lighting().ambient;
    Color fogColor;
    // Depths in the view, from clear to solid.
    float fogStart = Lighting::kNoFog, fogEnd = 2 * Lighting::kNoFog;

    // Null when there is none.
    static Atmosphere* Current(const World& world);
};

// The atmosphere and the lights as one view sees them. Without a sun, the studio light follows the view.
Lighting GatherLighting(const World& world, const View& view);

}  // namespace engine
