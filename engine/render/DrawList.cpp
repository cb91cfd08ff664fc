/*
 * Gathers one view's models and quads as plain data for drawing. AddModel only measures a model,
 * since its level of detail can depend on how crowded the whole picture is. ChooseMeshes must
 * therefore run after the models and quads are in, and turns the models into mesh draws.
 * BeginQuads opens a run that the following AddQuad calls extend, so AddQuad needs one to be open.
 */
#include "engine/render/DrawList.h"

namespace engine {
namespace {

// The share of the picture's height below which a model gives way to its next simpler level.
constexpr std::array kDetailShares{0.075f, 0.026f};
// In a crowded picture those shares may grow by this factor. Whatever is nearer keeps its detail.
constexpr float kCrowdedFactor = 4;
// For one view's models and quads. It leaves room for the interface within the 60,000 that a frame may have.
constexpr size_t kTriangleBudget = 55'000;

size_t TriangleCount(const Model& model, size_t level) {
    size_t indices = 0;
    for (const auto& mesh : model.levels[level]) indices += mesh->indices.size();
    return indices / 3;
}

}  // namespace

MatrixRows ToRows(const Mat4& m) {
    return {Vec4(m[0][0], m[1][0], m[2][0], m[3][0]), Vec4(m[0][1], m[1][1], m[2][1], m[3][1]),
            Vec4(m[0][2], m[1][2], m[2][2], m[3][2])};
}

std::array<uint8_t, 4> Premultiplied(Color color, bool additive) {
    const float alpha = Clamp01(color.a) * 255;
    // The 0.5 rounds to nearest: a full channel at alpha 0.5 gives 127.5 and is stored as 128.
    const auto scaled = [&](float channel) { return static_cast<uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(additive ? 0 : 1)};
}

void DrawList::AddModel(const Model& model, const Mat4& placement, const Surface& surface, size_t firstJoint) {
    const float depth = view.ToLocal(placement * Vec4(model.bounds.Center(), 1)).z;
    // The product is negative when an odd number of axes is flipped, which reverses the triangles'
    // winding.
    const bool mirrored = glm::dot(glm::cross(Vec3(placement[0]), Vec3(placement[1])), Vec3(placement[2])) < 0;
    const Blend least = std::max(surface.blend, surface.tint.a < 1 ? Blend::Alpha : Blend::Opaque);
    const MeshInstance instance{ToRows(placement), surface.tint, static_cast<float>(firstJoint),
                                surface.glow,      surface.rim,  surface.contour};
    const Vec3 scale{Length(Vec3(placement[0])), Length(Vec3(placement[1])), Length(Vec3(placement[2]))};
    const Vec3 size = model.bounds.Size() * scale;
    // A model whose longest side is 1 has a share of 0.1 in a view 10 high. The floor keeps the
    // division from a zero or negative height.
    const float share = std::max({size.x, size.y, size.z}) / std::max(2 * view.HalfSizeAt(depth).y, 1e-6f);
    // A contour shows the shell's inside, so it flips the side once more, and on a mirrored model
    // the two cancel.
    const bool insideOut = mirrored != (surface.contour > 0);
    models.push_back({&model, fullDetail || surface.fullDetail ? 1 : share, least, insideOut, depth, instance});
}

void DrawList::ChooseMeshes() {
    // Smallest first, so that these give up detail before larger ones do.
    std::ranges::stable_sort(models, {}, &ModelDraw::share);
    std::vector<size_t> levels;
    size_t triangles = quads.size() / 2;
    for (const ModelDraw& draw : models) {
        // A share of 0.05 is below the first limit only and wants level 1. The model needs at
        // least one level, or the subtraction below wraps.
        const size_t wanted = std::ranges::count_if(kDetailShares, [&](float limit) { return draw.share < limit; });
        levels.push_back(std::min(wanted, draw.model->levels.size() - 1));
        triangles += TriangleCount(*draw.model, levels.back());
    }
    for (size_t i = 0; i < models.size(); ++i) {
        const auto& [model, share, blend, mirrored, depth, instance] = models[i];
        size_t level = levels[i];
        // Each model steps down at most once, and a share of 0.3 or more keeps level 0 as it is.
        if (triangles > kTriangleBudget && level + 1 < model->levels.size() &&
            share < kDetailShares[level] * kCrowdedFactor) {
            triangles = triangles - TriangleCount(*model, level) + TriangleCount(*model, level + 1);
            ++level;
        }
        for (const auto& mesh : model->levels[level]) {
            if (instance.contour > 0 && mesh->blend != Blend::Opaque) continue;
            meshes.push_back({mesh.get(), std::max(mesh->blend, blend), mirrored, depth, instance});
        }
    }
}

void DrawList::BeginQuads(const Texture& texture, int order, Vec3 position) {
    runs.push_back({&texture, order, view.ToLocal(position).z, static_cast<uint32_t>(quads.size()), 0});
}

void DrawList::AddQuad(const Sprite& sprite, Vec3 center, Vec3 right, Vec3 up, Color color, bool additive) {
    const auto packed = Premultiplied(color, additive);
    const Rect& uv = sprite.uv;
    quads.push_back({center - right + up, uv.min, packed});
    quads.push_back({center + right + up, {uv.max.x, uv.min.y}, packed});
    quads.push_back({center + right - up, uv.max, packed});
    quads.push_back({center - right - up, {uv.min.x, uv.max.y}, packed});
    runs.back().vertexCount += 4;
}

}  // namespace engine
