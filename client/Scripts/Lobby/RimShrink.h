#pragma once

#include "engine/scene/Component.h"

// Shrinks a sign on a planet to nothing as its spot turns towards the rim, where the signs would crowd each other.
class RimShrink : public engine::Component {
private:
    void OnLateFrame() override;
};
