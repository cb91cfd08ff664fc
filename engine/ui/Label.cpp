/*
 * Typesets a label's text into one reused TextBlock, for measuring as well as for painting.
 */
#include "engine/ui/Label.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

ENGINE_SUBCOMPONENT(Label, Graphic, text, font, size, align, wrap, outline, outlineWidth, shadow, fit);

Label::Label() : block_(std::make_unique<TextBlock>()) {}
Label::~Label() = default;

Vec2 Label::Measure(Vec2 box) { return Typeset(box).extent(); }

void Label::Paint(Painter& painter, const Rect& rect) {
    if (text.empty()) return;
    painter.Text(Typeset(rect.Size()), rect.min, {color, outline, outlineWidth, shadow});
}

// The result refers to block_, so the next call changes it. If the font yields nothing, the block
// stays as it last was.
const TextBlock& Label::Typeset(Vec2 box) {
    if (!font) font = Asset<Font>(world().resources(), Font::kDefault);
    if (font.Get()) block_->Set(text, *font.Get(), {box, size, wrap, align.Center()});
    return *block_;
}

}  // namespace engine
