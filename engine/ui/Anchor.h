#pragma once

#include "engine/core/Math.h"

namespace engine {

class FieldContext;
class Value;

// A place or a span in a rectangle, as fractions from its bottom left corner. Content writes a name ("top-left",
// "stretch-bottom"), a point [x, y] or a span [left, bottom, right, top].
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};

    Vec2 Center() const { return (min + max) * 0.5f; }
};

// Distances from the edges of a rectangle. Content writes one number, [sides, top and bottom] or [left, top, right,
// bottom].
struct Margin {
    Vec2 low{0};   // Left and bottom.
    Vec2 high{0};  // Right and top.

    Vec2 Total() const { return low + high; }
};

void Decode(const Value& value, Anchor& anchor, FieldContext& context);
void Decode(const Value& value, Margin& margin, FieldContext& context);

}  // namespace engine
