#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

class RectTransform;

// Lines up the active children of an element, which keep their own sizes unless told otherwise: from left to right,
// from the top down, or in the cells of a grid.
class Layout : public Component {
public:
    enum class Flow { Row, Column, Grid };

    Flow flow = Flow::Column;
    Vec2 spacing{0};
    Margin padding;
    Anchor align;
    bool fit = false;      // The element grows and shrinks with its children: a row in width, the others in height.
    bool stretch = false;  // The children fill the element across the flow.
    bool share = false;    // The children divide the element equally along the flow.
    Vec2 cell{300};        // The size of a grid's children.
    int columns = 0;       // Of a grid; 0 for as many as fit.

    void Arrange();
    // Whether its parent's layout arranges it.
    bool IsNested() const;

private:
    void OnEnable() override;

    void ArrangeLine(RectTransform& self);
    void ArrangeGrid(RectTransform& self);
    // Fits the element if asked to, and gives the top left corner for a block of that size.
    Vec2 MakeRoom(RectTransform& self, Vec2 block, int axis) const;

    std::vector<RectTransform*> items_;  // Only during Arrange; kept for its memory.
};

}  // namespace engine
