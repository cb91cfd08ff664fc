#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

class Typeface;

// The distance fields of the glyphs drawn so far, on the shelves of one texture that serves every font and size.
class GlyphAtlas {
public:
    struct Entry {
        Rect box;  // In ems from the pen, y up. Empty for a glyph with nothing to draw.
        Rect uv;   // `min` is the top left corner.
    };

    // Draws the glyph on first use. When there is no room left the entry is empty, and the atlas reads as full. A new
    // atlas has no room until it is cleared, so a game that is never drawn pays nothing for it.
    const Entry& Find(const Typeface& typeface, std::uint32_t glyph);

    bool IsFull() const { return full_; }
    void Clear();

    const Texture& texture() const { return texture_; }

private:
    Entry Add(const Typeface& typeface, std::uint32_t glyph);

    Texture texture_;
    std::map<std::pair<const Typeface*, std::uint32_t>, Entry> entries_;
    int penX_ = 0;
    int shelfTop_ = 0;
    int shelfBottom_ = 0;
    bool full_ = false;
};

}  // namespace engine
