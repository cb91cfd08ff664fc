/*
 * Packs rendered glyphs from left to right on shelves of one texture. Find adds a glyph on first
 * request and remembers the result, even the empty entry of a glyph that found no room, which
 * stays empty until Clear. Clear also ends the use of references and uv coordinates handed out
 * before it.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include "engine/ui/text/Typeface.h"

namespace engine {
namespace {

// Room for some six hundred ideographs, more than any screen shows at once.
constexpr int kSide = 2048;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Typeface& typeface, std::uint32_t glyph) {
    const auto [entry, isNew] = entries_.try_emplace({&typeface, glyph});
    if (isNew) entry->second = Add(typeface, glyph);
    return entry->second;
}

void GlyphAtlas::Clear() {
    entries_.clear();
    texture_.width = texture_.height = kSide;
    texture_.format = Texture::Format::Alpha;
    texture_.pixels.assign(kSide * kSide, 0);
    penX_ = shelfTop_ = shelfBottom_ = 0;
    full_ = false;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Typeface& typeface, std::uint32_t glyph) {
    const Typeface::DistanceField field = typeface.Render(glyph);
    if (penX_ + field.width > texture_.width) {
        penX_ = 0;
        shelfTop_ = shelfBottom_;
    }
    if (shelfTop_ + field.height > texture_.height) {
        full_ = true;
        return {};
    }
    for (int row = 0; row < field.height; ++row) {
        std::copy_n(&field.pixels[row * field.width], field.width, &texture_.pixels[(shelfTop_ + row) * kSide + penX_]);
    }
    ++texture_.version;

    const Vec2 corner(penX_, shelfTop_);
    const Vec2 size(field.width, field.height);
    // With a top of 24 and a height of 30 the box reaches from -6 to 24 around the pen, before the
    // division into ems.
    const Vec2 low(field.left, field.top - field.height);
    // The extra 1 here and below leaves an empty texel between neighbours.
    penX_ += field.width + 1;
    shelfBottom_ = std::max(shelfBottom_, shelfTop_ + field.height + 1);
    return {{low / float{Typeface::kFieldEm}, (low + size) / float{Typeface::kFieldEm}},
            {corner / float{kSide}, (corner + size) / float{kSide}}};
}

}  // namespace engine
