/*
 * Lays a text out in a box. Set shapes the text, lets Fit search for a size, and turns the lines
 * from ems into pen positions. Fit leaves its result in size_ and extent_, which the alignment
 * reads, so it must run first.
 */
#include "engine/ui/text/TextBlock.h"

#include <limits>

#include "engine/ui/text/Font.h"

namespace engine {
namespace {

// In ems.
constexpr float kLineHeight = 1.22f;
constexpr float kTallLineHeight = 1.36f;
constexpr float kMiddleToBaseline = 0.35f;

constexpr float kShrinkStep = 0.95f;
constexpr int kMaxShrinkSteps = 60;
constexpr float kUnlimited = std::numeric_limits<float>::max();

}  // namespace

void TextBlock::Set(std::string_view text, const Font& font, const Format& format) {
    // A new format alone keeps the shaping, whose ems hold for every size. Fonts are told apart by
    // address.
    const bool reshape = text != text_ || &font != font_;
    if (!reshape && format == format_) return;
    if (reshape) shaped_ = ShapedText(text, font.families);
    text_ = text;
    font_ = &font;
    format_ = format;

    const std::vector<ShapedText::Line> lines = Fit();
    glyphs_.clear();
    // The middle of the top line, as y grows upwards: box height 100, extent 40, size 20 and align
    // 0.5 give 30 + 40 - 10 = 60.
    float middle = (format.box.y - extent_.y) * format.align.y + extent_.y - size_ / 2;
    for (const ShapedText::Line& line : lines) {
        const float left = (format.box.x - line.width * size_) * format.align.x;
        for (ShapedText::Glyph glyph : line.glyphs) {
            glyph.x = left + (glyph.x - line.start) * size_;
            glyph.y = middle + (glyph.y - kMiddleToBaseline) * size_;
            glyphs_.push_back(glyph);
        }
        middle -= LineHeight() * size_;
    }
}

std::vector<ShapedText::Line> TextBlock::Fit() {
    const Vec2 room(format_.box.x > 0 ? format_.box.x : kUnlimited, format_.box.y > 0 ? format_.box.y : kUnlimited);
    size_ = format_.size;
    for (int step = 0;; ++step) {
        std::vector<ShapedText::Line> lines = shaped_.Wrap(format_.wrap ? room.x / size_ : kUnlimited);
        extent_ = {0, lines.empty() ? 0 : size_ * (1 + LineHeight() * static_cast<float>(lines.size() - 1))};
        for (const ShapedText::Line& line : lines) extent_.x = std::max(extent_.x, line.width * size_);
        // The last step returns its lines even if they still stick out, at about 0.046 of the size
        // asked for.
        if ((extent_.x <= room.x && extent_.y <= room.y) || step == kMaxShrinkSteps) return lines;
        size_ *= kShrinkStep;
    }
}

float TextBlock::LineHeight() const { return shaped_.IsTall() ? kTallLineHeight : kLineHeight; }

}  // namespace engine
