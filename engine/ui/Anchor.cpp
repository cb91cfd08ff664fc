/*
 * Reads anchors and margins from content into a pair of corners, picking the form by the value's
 * kind and length.
 */
#include "engine/ui/Anchor.h"

#include <map>

#include "engine/core/Value.h"

namespace engine {

void Decode(const Value& value, Anchor& anchor, FieldContext&) {
    // Each entry is min, then max, with y going up. Equal corners make a point; "stretch-top" runs
    // from (0, 1) to (1, 1), the whole top edge.
    static const std::map<std::string, Anchor> kNamed = {
        {"top-left", {{0, 1}, {0, 1}}},
        {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},
        {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},
        {"bottom-left", {{0, 0}, {0, 0}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},
        {"bottom-right", {{1, 0}, {1, 0}}},
        {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},
        {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    if (value.IsText()) {
        const auto named = kNamed.find(value.AsText());
        // The next line relies on Fail() not returning.
        if (named == kNamed.end()) value.Fail("unknown anchor \"" + value.AsText() + '"');
        anchor = named->second;
    } else if (value.Items().size() == 2) {
        anchor = {value.AsVec2(), value.AsVec2()};
    } else {
        const Vec4 span = value.AsVec4();
        anchor = {{span.x, span.y}, {span.z, span.w}};
    }
}

void Decode(const Value& value, Margin& margin, FieldContext&) {
    if (value.IsList() && value.Items().size() == 4) {
        const Vec4 sides = value.AsVec4();
        // Content goes left, top, right, bottom, so [1, 2, 3, 4] gives low (1, 4) and high (3, 2).
        margin = {{sides.x, sides.w}, {sides.z, sides.y}};
    } else {
        // Opposite sides share a value: [8, 4] gives 8 left and right, 4 top and bottom.
        margin = {value.AsVec2(), value.AsVec2()};
    }
}

}  // namespace engine
