#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Object;

// An active object of a canvas, with what it inherits from those above it.
struct Element {
    Object* object = nullptr;
    std::optional<Rect> rect;  // In its own units; none for a model and its bones.
    Mat4 toScreen{1};          // From those units.
    std::optional<Rect> clip;  // In screen points.
    Color tint;
    bool takesTouches = true;

    // The box around its rectangle, in screen points.
    Rect Cover() const;
};

// Visits the elements from back to front. A canvas inside another is a tree of its own, and is left out.
void WalkCanvas(const Canvas& canvas, const std::function<void(const Element&)>& visit);

}  // namespace engine
