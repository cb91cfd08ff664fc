#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The sun, which shines along its object's forward axis, or a lamp. The oldest sun counts, and the few lamps nearest
// to the middle of the picture.
class Light : public Component {
public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    Color color;
    float intensity = 1;
    // Where a lamp's light ends.
    float range = 10;
    // Shadows are blobs, whatever the lights; the game reads this to choose the lamps that follow the time of day.
    bool castsShadows = false;
};

}  // namespace engine
