#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Camera;
class Object;

// A corner of a picture or of a glyph. Both kinds go into one draw, each reading its own texture.
struct FlatVertex {
    // A screen point on an overlay, otherwise a point in the world.
    Vec3 position{0};
    Vec2 uv{0};
    Color color;
    // For a glyph, alpha is a smooth step of the distance field from edge - softness to edge + softness; an outline
    // or a shadow is the same glyph again with a lower edge. An edge of 0 marks a picture.
    float edge = 0, softness = 0;
};

// A run of quads that share their textures and their clip, or the models of one object.
struct FlatBatch {
    // Four vertices to a quad, in order around it.
    uint32_t firstVertex = 0, vertexCount = 0;
    const Texture* picture = nullptr;
    const Texture* glyphs = nullptr;
    // In screen points.
    std::optional<Rect> clip;
    // When set, the batch has no quads: this object's own renderer is drawn here, over what came before.
    const Object* model = nullptr;
};

// What a canvas or a text in the world wants drawn in this frame, from back to front. It lives for one draw.
struct FlatList {
    enum class Space {
        Overlay,  // Over everything, in screen points; z only sorts the triangles of models.
        Camera,   // In the world, drawn with `camera`, and hidden by solid things in front of it.
        World,    // The same, for every camera.
    };

    Space space = Space::Overlay;
    const Camera* camera = nullptr;
    // Lists of one space are drawn in rising order.
    int order = 0;
    // How far in front of its camera it stands. Particles that are nearer than that are drawn over it.
    float distance = 0;
    std::vector<FlatVertex> vertices;
    std::vector<FlatBatch> batches;
};

// A world system that has flat things to draw. The renderer asks each of them, in frames that are drawn only.
class FlatSource {
public:
    virtual void CollectFlats(std::vector<FlatList>& lists) = 0;

protected:
    ~FlatSource() = default;
};

}  // namespace engine
