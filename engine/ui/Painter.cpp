/*
 * Gathers quads, text and models into batches, then appends them to a flat list. Drawing calls
 * take the matrix, tint and clip from the current placement_. BatchFor adds to an earlier batch
 * where it can, which saves draws, but only if nothing painted since then overlaps the new ink, so
 * the order from back to front holds. Finish empties the painter.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/Typeface.h"

namespace engine {
namespace {

// How much a distance field's value changes over one em.
constexpr float kFieldPerEm = 0.5f * Typeface::kFieldEm / Typeface::kFieldSpread;
// Letters are fattened by this many ems to suit the rounded look. Dense scripts would clog, and get less.
constexpr float kWeight = 0.016f;
constexpr float kDenseWeight = 0.004f;
constexpr float kEdgePixels = 0.65f;
constexpr float kMinEdge = 0.01f;
constexpr Color kPlainShadow{0.2f, 0.1f, 0.25f, 0.3f};

}  // namespace

void Painter::Quad(const Texture& texture, const std::array<Corner, 4>& corners) {
    Batch& batch = BatchFor(&texture);
    // The batch may have held only glyphs until now; it can carry one picture beside the glyph
    // texture.
    batch.draw.picture = &texture;
    for (const Corner& corner : corners) batch.vertices.push_back(Vertex(corner));
}

void Painter::Text(const TextBlock& block, Vec2 origin, const TextInk& ink) {
    if (block.glyphs().empty()) return;
    Batch& batch = BatchFor(nullptr);
    batch.draw.glyphs = &glyphs_.texture();
    const float weight = block.IsTall() ? kDenseWeight : kWeight;
    const float rim = weight + (ink.outline ? ink.outlineWidth : 0);
    const Color rimColor = ink.outline.value_or(kPlainShadow) * kWhite.WithAlpha(ink.color.a);
    // The passes go from back to front: shadow, outline, letters. The first two take the ink's
    // alpha, so they fade with the text.
    if (ink.shadow > 0) GlyphPass(batch, block, origin - Vec2(0, ink.shadow * block.size()), rimColor, rim);
    if (ink.outline) GlyphPass(batch, block, origin, rimColor, rim);
    GlyphPass(batch, block, origin, ink.color, weight);
}

void Painter::Model(const Object& object) {
    // Counted as covering everything, so later ink cannot join a batch from before the model.
    batches_.push_back({.draw = {.clip = placement_.clip, .model = &object}, .coversAll = true});
}

void Painter::Finish(FlatList& list) {
    for (Batch& batch : batches_) {
        // Batches find their vertices by position in the shared list, which may already hold
        // others.
        batch.draw.firstVertex = static_cast<uint32_t>(list.vertices.size());
        batch.draw.vertexCount = static_cast<uint32_t>(batch.vertices.size());
        list.vertices.insert(list.vertices.end(), batch.vertices.begin(), batch.vertices.end());
        list.batches.push_back(batch.draw);
    }
    batches_.clear();
}

Painter::Batch& Painter::BatchFor(const Texture* picture) {
    Batch* chosen = nullptr;
    // Searches from the newest back and stops at an unsuitable batch that overlaps, since joining
    // an older one would put the new ink beneath it. Wood, stone, wood makes two batches if the
    // last two lie apart, and three if they overlap.
    for (auto batch = batches_.rbegin(); batch != batches_.rend() && !chosen; ++batch) {
        const FlatBatch& draw = batch->draw;
        if (!draw.model && draw.clip == placement_.clip && (!picture || !draw.picture || draw.picture == picture)) {
            chosen = &*batch;
        } else if (Touches(*batch)) {
            break;
        }
    }
    if (!chosen) chosen = &batches_.emplace_back(Batch{.draw = {.clip = placement_.clip}});
    if (!placement_.cover) {
        // Without a cover the extent is unknown, so the batch counts as touching everything.
        chosen->coversAll = true;
    } else if (chosen->covers.empty() || chosen->covers.back() != *placement_.cover) {
        chosen->covers.push_back(*placement_.cover);
    }
    return *chosen;
}

bool Painter::Touches(const Batch& batch) const {
    if (batch.coversAll || !placement_.cover) return true;
    return std::ranges::any_of(batch.covers, [&](const Rect& cover) { return Overlap(cover, *placement_.cover); });
}

void Painter::GlyphPass(Batch& batch, const TextBlock& block, Vec2 origin, Color color, float grow) {
    // The size times pixelsPerUnit is pixels per em, so this is the field's change over
    // kEdgePixels. The minimum of 1 prevents a division by zero.
    const float softness = kEdgePixels * kFieldPerEm / std::max(block.size() * placement_.pixelsPerUnit, 1.0f);
    // A lower edge makes letters fatter. The floor keeps it above the softness: at a softness of
    // 0.1 it cannot fall below 0.11.
    const float edge = std::max(0.5f - grow * kFieldPerEm, std::min(softness, 0.5f) + kMinEdge);
    // Only the part of the field's margin that can get any ink is covered, which spares the rasteriser much work.
    const float unused = (edge - std::min(softness, edge)) / kFieldPerEm;
    for (const ShapedText::Glyph& glyph : block.glyphs()) {
        const GlyphAtlas::Entry& entry = glyphs_.Find(*glyph.typeface, glyph.index);
        // An empty glyph is skipped before the division by its size.
        if (entry.box.Size().x <= 0) continue;
        // Ems become a fraction of the box: 0.05 unused on a box 0.5 wide trims a tenth from each
        // side.
        const Vec2 trim = unused / entry.box.Size();
        for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            const Vec2 at = glm::mix(trim, 1.0f - trim, corner);
            // The same trimmed fractions pick the position and the texture point, so trimming does
            // not stretch the glyph. The vertical one is flipped for the texture.
            FlatVertex vertex =
                Vertex({origin + Vec2(glyph.x, glyph.y) + glm::mix(entry.box.min, entry.box.max, at) * block.size(),
                        glm::mix(entry.uv.min, entry.uv.max, Vec2(at.x, 1 - at.y)), color});
            vertex.edge = edge;
            vertex.softness = softness;
            batch.vertices.push_back(vertex);
        }
    }
}

FlatVertex Painter::Vertex(const Corner& corner) const {
    return {Vec3(placement_.toList * Vec4(corner.position, 0, 1)), corner.uv, corner.color * placement_.tint};
}

}  // namespace engine
