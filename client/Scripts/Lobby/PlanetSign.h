#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// Keeps a sign in front of its spot on a planet, and shrinks it to nothing as the spot turns towards the rim, where
// the signs would crowd each other.
class PlanetSign : public engine::Component {
public:
    // From the middle of the spot, as the camera sees it.
    engine::Vec2 offset{0, 0};

private:
    void OnLateFrame() override;
};
