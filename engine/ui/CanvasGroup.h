#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades an element with all below it. The nearest group above an element also decides whether it takes touches.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool takesTouches = true;
};

}  // namespace engine
