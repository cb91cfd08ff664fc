/*
 * Orders the meshes of a list, cuts them into batches and folds small solid batches into one mesh.
 * Batches are spans into the draws, so that vector must stay unchanged while they are in use.
 * Sorting comes first, because splitting compares neighbours only.
 */
#include "engine/render/MeshBatching.h"

#include <tuple>

namespace engine {
namespace {

// Merging costs time in every frame, so it is done only to get down to this many solid draws.
constexpr size_t kSolidDraws = 48;
constexpr size_t kMostVerticesToMerge = 2000;

size_t VertexCount(MeshBatch batch) { return batch.front().mesh->vertices.size() * batch.size(); }

// Append applies no pose, rim or contour, and a mirrored copy would need its triangles wound the
// other way. The vertex count includes all copies in the batch.
bool CanMerge(MeshBatch batch) {
    return !batch.front().mesh->skinned && !batch.front().mirrored && VertexCount(batch) <= kMostVerticesToMerge &&
           std::ranges::all_of(batch,
                               [](const auto& draw) { return draw.instance.rim == 1 && draw.instance.contour == 0; });
}

void Append(const DrawList::MeshDraw& draw, Mesh& merged) {
    const auto& [rows, tint, firstJoint, glow, rim, contour] = draw.instance;
    const auto place = [&rows](Vec4 v) {
        return Vec3(glm::dot(rows[0], v), glm::dot(rows[1], v), glm::dot(rows[2], v));
    };
    // Dividing by the squared column lengths before placing leaves normals with the inverse scale:
    // at scale 2 along x, a quarter times 2 gives a half.
    const Vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
    const Vec3 tints{tint.r, tint.g, tint.b};
    // Must run before the vertices are added, as their present count is the offset.
    for (uint32_t index : draw.mesh->indices) merged.indices.push_back(merged.vertices.size() + index);
    for (Vertex vertex : draw.mesh->vertices) {
        vertex.position = place(Vec4(vertex.position, 1));
        const Vec3 normal = Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]) / glm::max(squaredScale, 1e-12f);
        const Vec3 turned = Normalized(place(Vec4(normal, 0))) * 127.f;
        for (int i = 0; i < 3; ++i) {
            vertex.normal[i] = static_cast<int8_t>(turned[i]);
            vertex.color[i] = static_cast<uint8_t>(std::clamp(vertex.color[i] * tints[i], 0.f, 255.f));
        }
        vertex.glow = std::max(vertex.glow, static_cast<int8_t>(Clamp01(glow) * 127));
        merged.vertices.push_back(vertex);
    }
}

}  // namespace

void SortForDrawing(std::vector<DrawList::MeshDraw>& draws) {
    // The null mesh keeps meshes from breaking the depth order of alpha draws; depths 9 and 4
    // become -9 and -4, so the farther comes first.
    std::ranges::stable_sort(draws, {}, [](const DrawList::MeshDraw& draw) {
        const bool byDepth = draw.blend == Blend::Alpha;
        return std::tuple(draw.blend, byDepth ? -draw.depth : 0, byDepth ? nullptr : draw.mesh, draw.mirrored,
                          draw.depth);
    });
}

std::vector<MeshBatch> SplitIntoBatches(const std::vector<DrawList::MeshDraw>& draws, bool opaque) {
    std::vector<MeshBatch> batches;
    for (auto first = draws.begin(); first != draws.end();) {
        const auto end = std::find_if(first, draws.end(), [&](const auto& draw) {
            return draw.mesh != first->mesh || draw.blend != first->blend || draw.mirrored != first->mirrored;
        });
        if ((first->blend == Blend::Opaque) == opaque) batches.emplace_back(first, end);
        first = end;
    }
    if (opaque) std::ranges::stable_sort(batches, {}, [](MeshBatch batch) { return batch.front().depth; });
    return batches;
}

void MergeSmallBatches(std::vector<MeshBatch>& batches, Mesh& merged) {
    if (batches.size() <= kSolidDraws) return;
    std::vector<MeshBatch> small;
    std::ranges::copy_if(batches, std::back_inserter(small), CanMerge);
    std::ranges::stable_sort(small, {}, VertexCount);
    // The merged mesh is itself one draw, so 60 batches need 13 merged: 47 stay and the merged
    // mesh makes 48.
    small.resize(std::min(small.size(), batches.size() - kSolidDraws + 1));
    for (MeshBatch batch : small) {
        for (const DrawList::MeshDraw& draw : batch) Append(draw, merged);
        std::erase_if(batches, [&](MeshBatch other) { return other.data() == batch.data(); });
    }
}

}  // namespace engine
