/*
 * Turns convex outlines into a Detour navigation mesh of a single tile, by way of Recast. The
 * surfaces are rasterized into cells, the obstacles are cut out and the edges worn back; regions,
 * contours and polygons follow, and ToDetour packs the result. Each stage reads what the one
 * before it filled in, so the order is fixed, and the first one to fail ends the build with null.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace engine {
namespace {

// World units.
constexpr float kCellSize = 0.5f;
constexpr float kCellHeight = 0.05f;
constexpr float kHeadroom = 2;
// Cells.
constexpr int kEdgeMargin = 2;
// Counts cells of height, so a step of 10 * 0.05 = 0.5 units can still be climbed.
constexpr int kHighestStep = 10;
constexpr int kHeadroomCells = static_cast<int>(kHeadroom / kCellHeight);
constexpr int kLongestEdge = 24;
constexpr float kOutlineError = 1.3f;
constexpr int kSmallestRegion = 16;
// In cells of area: 400 cells of 0.5 by 0.5 are 100 square units.
constexpr int kRegionToMerge = 400;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Bounds BoundsAround(const std::vector<NavOutline>& outlines) {
    // Reads a corner before any loop, so there must be at least one outline and the first must not
    // be empty.
    Bounds bounds{outlines.front().front(), outlines.front().front()};
    for (const NavOutline& outline : outlines) {
        for (const Vec3 corner : outline) bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    }
    // Flat ground has no height of its own: at y = 0 the grid still reaches from -2 to 2.
    return {bounds.min - kHeadroom, bounds.max + kHeadroom};
}

bool FindWalkableCells(rcContext& context, const std::vector<NavOutline>& surfaces,
                       const std::vector<NavOutline>& obstacles, rcCompactHeightfield& cells) {
    const Bounds bounds = BoundsAround(surfaces);
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.min.x, &bounds.max.x, kCellSize, &width, &depth);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, width, depth, &bounds.min.x, &bounds.max.x, kCellSize, kCellHeight)) {
        return false;
    }
    for (const NavOutline& outline : surfaces) {
        // A fan around the first corner, which fills the outline only if it is convex. Six corners
        // give four triangles, and fewer than three give none.
        for (size_t i = 2; i < outline.size(); ++i) {
            rcRasterizeTriangle(&context, &outline[0].x, &outline[i - 1].x, &outline[i].x, RC_WALKABLE_AREA, *field);
        }
    }
    if (!rcBuildCompactHeightfield(&context, kHeadroomCells, kHighestStep, *field, cells)) return false;
    // Cut before the erosion below, so that the margin of 2 cells, or 1 unit, also runs around the
    // obstacles.
    for (const NavOutline& outline : obstacles) {
        rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), outline[0].y - kHeadroom,
                             outline[0].y + kHeadroom, RC_NULL_AREA, cells);
    }
    return rcErodeWalkableArea(&context, kEdgeMargin, cells);
}

std::shared_ptr<dtNavMesh> ToDetour(rcPolyMesh& polygons) {
    // Detour's default filter passes over polygons without a flag.
    std::fill_n(polygons.flags, polygons.npolys, 1);
    dtNavMeshCreateParams source{};
    source.verts = polygons.verts;
    source.vertCount = polygons.nverts;
    source.polys = polygons.polys;
    source.polyAreas = polygons.areas;
    source.polyFlags = polygons.flags;
    source.polyCount = polygons.npolys;
    source.nvp = polygons.nvp;
    source.walkableHeight = kHeadroom;
    // Detour takes world units here, where Recast took cells.
    source.walkableClimb = kHighestStep * kCellHeight;
    source.cs = polygons.cs;
    source.ch = polygons.ch;
    source.buildBvTree = true;
    std::copy_n(polygons.bmin, 3, source.bmin);
    std::copy_n(polygons.bmax, 3, source.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour refuses input without vertices or polygons, so ground that was worn away entirely
    // ends as null.
    if (!dtCreateNavMeshData(&source, &data, &size)) return nullptr;
    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    // The mesh takes over the buffer only when init succeeds; after a failure it still has to be
    // freed here.
    dtFree(data);
    return nullptr;
}

}  // namespace

std::shared_ptr<dtNavMesh> BuildNavMesh(const std::vector<NavOutline>& surfaces,
                                        const std::vector<NavOutline>& obstacles) {
    rcContext context(false);
    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // The check for surfaces comes first because BoundsAround reads the first one. The && chain
    // then stops at the first stage that fails.
    const bool built = !surfaces.empty() && FindWalkableCells(context, surfaces, obstacles, *cells) &&
                       rcBuildDistanceField(&context, *cells) &&
                       rcBuildRegions(&context, *cells, 0, kSmallestRegion, kRegionToMerge) &&
                       rcBuildContours(&context, *cells, kOutlineError, kLongestEdge, *contours) &&
                       rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    return built ? ToDetour(*polygons) : nullptr;
}

}  // namespace engine
