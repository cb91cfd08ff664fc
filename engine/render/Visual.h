#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct DrawList;

// The base of the components that draw something in the world. Switching one off hides it. Below a canvas, it is drawn
// in its place among the canvas's elements.
class Visual : public Component {
public:
    // Multiplies what is drawn.
    Color color;

    // Adds what the list's view can see of it. Called only in frames that are drawn.
    virtual void Draw(DrawList& list) = 0;
};

}  // namespace engine
