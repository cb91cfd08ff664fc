#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct Font;
class TextBlock;

// Text in an element's rectangle. It is broken into lines and made smaller until all of it fits, so no translation is
// ever cut off. The text is shaped only when it is drawn or measured; setting it is free.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    std::string text;
    Asset<Font> font;
    float size = 56;  // The em, at most.
    Anchor align;
    bool wrap = true;
    std::optional<Color> outline;
    float outlineWidth = 0.11f;  // In ems, up to 0.17.
    float shadow = 0;            // In ems.
    // In a Layout, the label takes just the width (in a row) or the height (in a column) that its text needs.
    bool fit = false;

    // How much room the text takes in a box. An extent of 0 is unlimited.
    Vec2 Measure(Vec2 box);

    void Paint(Painter& painter, const Rect& rect) override;

private:
    const TextBlock& Typeset(Vec2 box);

    std::unique_ptr<TextBlock> block_;
};

}  // namespace engine
