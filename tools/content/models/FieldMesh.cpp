// A distance field becomes a fine mesh with one vertex in every grid cell that its surface crosses, which is then
// simplified.

#include <meshoptimizer.h>

#include "tools/content/models/Shapes.h"

namespace builder {
namespace {

using Cell = glm::ivec3;

constexpr int kCellsAcross = 40;
constexpr size_t kFewestTriangles = 16;

// Only the direction is wanted, so the differences aren't divided by their distance. Where they
// are all zero there is no direction, and up is given.
Vec3 Slope(const DistanceField& field, Vec3 point, float step) {
    const auto along = [&](Vec3 axis) { return field(point + axis * step) - field(point - axis * step); };
    const Vec3 slope{along(engine::kRight), along(engine::kUp), along(engine::kForward)};
    return glm::length(slope) > 0 ? glm::normalize(slope) : engine::kUp;
}

struct Net {
    std::vector<Vec3> points;
    std::vector<unsigned> indices;
};

// Samples the field at the grid's corners and lays one quad across each grid edge whose ends
// differ in sign, joining the four cells around that edge. Quads share vertices through
// `vertexAt`, which holds -1 until a cell is first used.
Net Trace(const DistanceField& field, Vec3 origin, Cell size, float step) {
    const auto slot = [&](Cell cell) { return (cell.z * size.y + cell.y) * size.x + cell.x; };
    const auto cellOf = [&](int index) {
        return Cell{index % size.x, index / size.x % size.y, index / (size.x * size.y)};
    };
    std::vector<char> inside(size.x * size.y * size.z);
    for (size_t i = 0; i < inside.size(); ++i) inside[i] = field(origin + Vec3{cellOf(i)} * step) < 0;

    Net net;
    std::vector<int> vertexAt(inside.size(), -1);
    const auto vertex = [&](Cell cell) {
        int& index = vertexAt[slot(cell)];
        if (index < 0) {
            Vec3 point = origin + (Vec3{cell} + 0.5f) * step;
            // Each pass moves along the slope by the field's value, which lands on the surface
            // where the field is a true distance.
            for (int pass = 0; pass < 3; ++pass) point -= Slope(field, point, step / 2) * field(point);
            index = static_cast<int>(net.points.size());
            net.points.push_back(point);
        }
        return static_cast<unsigned>(index);
    };
    for (size_t i = 0; i < inside.size(); ++i) {
        const Cell cell = cellOf(i);
        // The first layer has no cells behind it to join, and the last has no sample ahead.
        if (Shortest(cell) < 1 || Shortest(size - cell) < 2) continue;
        for (int axis = 0; axis < 3; ++axis) {
            Cell ahead{0}, u{0}, v{0};
            ahead[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            if (inside[i] == inside[slot(cell + ahead)]) continue;
            // Swapping turns the quad over, so that it faces from the inside to the outside.
            if (!inside[i]) std::swap(u, v);
            for (const Cell corner : {cell, cell - u, cell - u - v, cell, cell - u - v, cell - v}) {
                net.indices.push_back(vertex(corner));
            }
        }
    }
    return net;
}

}  // namespace

Mesh MeshOfField(const DistanceField& field, engine::Bounds bounds, float tolerance) {
    const float step = Longest(bounds.Size()) / kCellsAcross;
    // At least two steps of margin on each side keep the surface clear of the layers that `Trace`
    // skips.
    const Net net = Trace(field, bounds.min - 2 * step, Cell{bounds.Size() / step} + 6, step);
    if (net.indices.empty()) return {};

    const float* positions = &net.points[0].x;
    // The simplifier takes its error relative to the mesh's extent, so the tolerance is divided by
    // that. It aims for 48 indices and stops sooner if going on would stray too far.
    const float scale = meshopt_simplifyScale(positions, net.points.size(), sizeof(Vec3));
    std::vector<unsigned> kept(net.indices.size());
    kept.resize(meshopt_simplify(kept.data(), net.indices.data(), net.indices.size(), positions, net.points.size(),
                                 sizeof(Vec3), 3 * kFewestTriangles, tolerance / scale));

    Mesh mesh;
    for (size_t i = 0; i < kept.size(); i += 3) {
        Triangle& triangle = mesh.triangles.emplace_back();
        for (int corner = 0; corner < 3; ++corner) {
            const Vec3 point = net.points[kept[i + corner]];
            triangle[corner] = {point, Slope(field, point, step)};
        }
    }
    return mesh;
}

}  // namespace builder
