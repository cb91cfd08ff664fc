#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Painter;

// Something that a canvas draws in an element's rectangle.
class Graphic : public Component {
public:
    Color color;

    virtual void Paint(Painter& painter, const Rect& rect) = 0;
    // Whether it stops a touch inside its rectangle from reaching what lies behind. Elements that handle pointer events
    // do that in any case.
    virtual bool Blocks(Vec2 /*screenPoint*/) const { return false; }

    void Validate(const Value& fields) override;
};

}  // namespace engine
