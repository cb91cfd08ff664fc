#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

// Turns the meshes of a list into few draws.
namespace engine {

// Copies of one mesh that a single instanced call draws.
using MeshBatch = std::span<const DrawList::MeshDraw>;

// Solid meshes first, copies together; then those with alpha, from far to near; then the additive ones.
void SortForDrawing(std::vector<DrawList::MeshDraw>& draws);

// The solid batches of sorted draws, nearest first, or the others in their order.
std::vector<MeshBatch> SplitIntoBatches(const std::vector<DrawList::MeshDraw>& draws, bool opaque);

// Where a picture holds many different solid meshes, takes the smallest rigid batches out and copies their triangles,
// in world space, into `merged`.
void MergeSmallBatches(std::vector<MeshBatch>& batches, Mesh& merged);

}  // namespace engine
