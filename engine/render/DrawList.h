#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Lighting.h"
#include "engine/render/Model.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

namespace engine {

// The upper three rows of a matrix, as the shaders take it.
using MatrixRows = std::array<Vec4, 3>;
MatrixRows ToRows(const Mat4& matrix);

// How one copy of a model differs in look from the next.
struct Surface {
    Color tint;
    float glow = 0;
    float rim = 1;
    // Raises every mesh of the model to at least this blend.
    Blend blend = Blend::Opaque;
    bool fullDetail = false;
    // Above 0, this copy is a contour: the inside of a dark shell that far out from the surface, in world units.
    float contour = 0;
};

struct MeshInstance {
    MatrixRows placement;
    Color tint;
    float firstJoint, glow, rim, contour;
};

// The colour is premultiplied, so additive quads, which simply have no alpha, share a draw with the others.
struct QuadVertex {
    Vec3 position;
    Vec2 uv;
    std::array<uint8_t, 4> color;
    float edge, softness;
};

std::array<uint8_t, 4> Premultiplied(Color color, bool additive = false);

// What the renderers want drawn through one view. It needs no graphics context and lives for one draw.
struct DrawList {
    struct ModelDraw {
        const Model* model;
        // Its size as a share of the picture's height.
        float share;
        Blend blend;
        bool mirrored;
        float depth;
        MeshInstance instance;
    };
    struct MeshDraw {
        const Mesh* mesh;
        Blend blend;
        bool mirrored;
        float depth;
        MeshInstance instance;
    };
    struct QuadRun {
        const Texture* texture;
        int order;
        float depth;
        uint32_t firstVertex, vertexCount;
    };

    // A skinned model's matrices must be in `joints`, from `firstJoint` on.
    void AddModel(const Model& model, const Mat4& placement, const Surface& surface, size_t firstJoint = 0);
    // Turns the models into meshes, each at the level of detail that its size asks for. In a crowded picture the
    // smallest then give up more, until the triangles fit the budget.
    void ChooseMeshes();

    // Starts quads that are sorted as one: by order, then from far to near. Orders below 0 lie under transparent
    // models, the others over them.
    void BeginQuads(const Texture& texture, int order, Vec3 position);
    // `right` and `up` reach from the centre to the edges.
    void AddQuad(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, bool additive);

    View view;
    Lighting lighting;
    bool fullDetail = false;  // For models on a canvas, which are there to be looked at however small.
    std::vector<ModelDraw> models;
    std::vector<MeshDraw> meshes;
    std::vector<MatrixRows> joints;
    std::vector<QuadRun> runs;
    std::vector<QuadVertex> quads;
};

}  // namespace engine
