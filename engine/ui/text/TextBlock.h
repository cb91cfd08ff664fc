#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/text/ShapedText.h"

namespace engine {

struct Font;

// A text set in a box: broken into lines, and made smaller until it fits. It remembers its last result, so asking again
// with the same text and box costs a comparison.
class TextBlock {
public:
    struct Format {
        Vec2 box{0};     // An extent of 0 is unlimited.
        float size = 0;  // The em, at most.
        bool wrap = true;
        Vec2 align{0.5f};  // From left and bottom (0) to right and top (1).

        bool operator==(const Format&) const = default;
    };

    void Set(std::string_view text, const Font& font, const Format& format);

    // Pen positions count from the bottom left corner of the box.
    const std::vector<ShapedText::Glyph>& glyphs() const { return glyphs_; }
    float size() const { return size_; }
    Vec2 extent() const { return extent_; }
    bool IsTall() const { return shaped_.IsTall(); }

private:
    std::vector<ShapedText::Line> Fit();
    float LineHeight() const;

    std::string text_;
    const Font* font_ = nullptr;
    Format format_;
    ShapedText shaped_;
    std::vector<ShapedText::Glyph> glyphs_;
    float size_ = 0;
    Vec2 extent_{0};
};

}  // namespace engine
