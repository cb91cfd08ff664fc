#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/FlatList.h"

namespace engine {

class GlyphAtlas;
class TextBlock;

// How a text is inked. Lengths are in ems.
struct TextInk {
    Color color;
    std::optional<Color> outline;
    float outlineWidth = 0;
    float shadow = 0;  // How far the outline, or else a faint copy of the letters, is repeated below.
};

// Turns elements, given from back to front, into as few draws as their overlaps allow: an element joins an earlier
// batch with the same textures whenever nothing painted in between touches it.
class Painter {
public:
    // Where the next element stands.
    struct Placement {
        Mat4 toList{1};  // From the element's own units to the space of the list.
        // What it covers and what may be seen of it, in screen points; neither is known for a text in the world.
        std::optional<Rect> cover;
        std::optional<Rect> clip;
        Color tint;
        float pixelsPerUnit = 1;
    };

    struct Corner {
        Vec2 position{0};
        Vec2 uv{0};
        Color color;
    };

    explicit Painter(GlyphAtlas& glyphs) : glyphs_(glyphs) {}

    void Begin(const Placement& placement) { placement_ = placement; }
    void Quad(const Texture& texture, const std::array<Corner, 4>& corners);
    // `origin` is where the bottom left corner of the block's box lies.
    void Text(const TextBlock& block, Vec2 origin, const TextInk& ink);
    void Model(const Object& object);

    // Moves what was painted into the list.
    void Finish(FlatList& list);

private:
    struct Batch {
        FlatBatch draw;
        std::vector<FlatVertex> vertices;
        std::vector<Rect> covers;
        bool coversAll = false;
    };

    Batch& BatchFor(const Texture* picture);
    bool Touches(const Batch& batch) const;
    void GlyphPass(Batch& batch, const TextBlock& block, Vec2 origin, Color color, float grow);
    FlatVertex Vertex(const Corner& corner) const;

    GlyphAtlas& glyphs_;
    Placement placement_;
    std::vector<Batch> batches_;
};

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace engine
