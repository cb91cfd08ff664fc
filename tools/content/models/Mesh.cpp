/*
 * Builds and reworks meshes kept as loose triangles, each with three vertices of its own. Shapes
 * come in triangle by triangle, as grids or as whole placed meshes, and are then cut, smoothed and
 * measured in place. Since no vertex is shared, corners at one position must be moved alike or the
 * surface splits.
 */
#include "tools/content/models/Mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <map>

namespace builder {
namespace {

// Its length is twice the area.
Vec3 Facing(const Triangle& triangle) {
    return glm::cross(triangle[1].position - triangle[0].position, triangle[2].position - triangle[0].position);
}

// The limit is a squared length. Below it, normalizing would divide by nearly zero.
Vec3 Direction(Vec3 vector, Vec3 fallback) {
    return glm::dot(vector, vector) > 1e-30f ? glm::normalize(vector) : fallback;
}

}  // namespace

Vertex Mix(const Vertex& from, const Vertex& to, float t) {
    // Starts as a copy, so the binding and the glow, which can't be blended, come from `from`.
    Vertex mixed = from;
    mixed.position = glm::mix(from.position, to.position, t);
    mixed.normal = Direction(glm::mix(from.normal, to.normal, t), from.normal);
    mixed.sweep = glm::mix(from.sweep, to.sweep, t);
    mixed.color = glm::mix(from.color, to.color, t);
    mixed.crease = glm::mix(from.crease, to.crease, t);
    return mixed;
}

void Mesh::Add(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 facing = Facing({a, b, c});
    const float span = glm::distance(a.position, b.position) + glm::distance(a.position, c.position);
    // Both sides grow with the square of the size, so small triangles pass and only thin ones are
    // dropped.
    if (glm::length(facing) <= 1e-5f * span * span) return;
    const bool outward = glm::dot(facing, a.normal + b.normal + c.normal) >= 0;
    triangles.push_back(outward ? Triangle{a, b, c} : Triangle{a, c, b});
}

void Mesh::AddGrid(int columns, int rows, const std::function<Vertex(int, int)>& vertex) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Neighboring cells ask for the same vertex again, so the callback must answer alike
            // each time.
            const Vertex first = vertex(column, row), opposite = vertex(column + 1, row + 1);
            Add(first, vertex(column + 1, row), opposite);
            Add(first, opposite, vertex(column, row + 1));
        }
    }
}

void Mesh::Append(const Mesh& other, const Mat4& placement) {
    const glm::mat3 linear(placement);
    // The inverse transpose keeps normals at right angles to a stretched surface: doubling x turns
    // (1, 1, 0) towards (0.5, 1, 0). A placement that flattens the mesh has no inverse and can't
    // be used.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    const bool mirrors = glm::determinant(linear) < 0;
    for (Triangle triangle : other.triangles) {
        for (Vertex& vertex : triangle) {
            vertex.position = placement * Vec4{vertex.position, 1};
            vertex.normal = Direction(forNormals * vertex.normal, vertex.normal);
        }
        if (mirrors) std::swap(triangle[1], triangle[2]);
        triangles.push_back(triangle);
    }
}

void Mesh::ForEachVertex(const std::function<void(Vertex&)>& change) {
    for (Triangle& triangle : triangles) std::ranges::for_each(triangle, std::cref(change));
}

void Mesh::Subdivide(float longest) {
    for (size_t i = 0; i < triangles.size();) {
        Triangle triangle = triangles[i];
        const auto length = [&](int edge) {
            return glm::distance(triangle[edge].position, triangle[(edge + 1) % 3].position);
        };
        const int edge = std::ranges::max({0, 1, 2}, {}, length);
        // A slot is looked at again until its triangle is small enough, and halves added at the
        // end get their turn later. Only edges above `longest` are cut, and in the middle, so two
        // triangles cut a common edge alike. The negated test stops at NaN instead of splitting
        // forever.
        if (!(length(edge) > longest)) {
            ++i;
            continue;
        }
        std::ranges::rotate(triangle, triangle.begin() + edge);
        const Vertex middle = Mix(triangle[0], triangle[1], 0.5f);
        triangles[i] = {triangle[0], middle, triangle[2]};
        triangles.push_back({middle, triangle[1], triangle[2]});
    }
}

void Mesh::SmoothNormals() {
    const auto key = [](const Vertex& vertex) {
        // Positions that round to the same multiple of 0.0001 share a sum, whatever normals they
        // had before.
        const glm::ivec3 cell = glm::round(vertex.position * 1e4f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, Vec3> sums;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            // Weighted by the corner's angle, so that the way a quad was split makes no difference.
            const auto edge = [&](int to) { return glm::normalize(triangle[to % 3].position - triangle[i].position); };
            const float angle = std::acos(std::clamp(glm::dot(edge(i + 1), edge(i + 2)), -1.0f, 1.0f));
            sums.try_emplace(key(triangle[i]), 0).first->second += glm::normalize(Facing(triangle)) * angle;
        }
    }
    ForEachVertex([&](Vertex& vertex) { vertex.normal = Direction(sums[key(vertex)], vertex.normal); });
}

engine::Bounds Mesh::Bounds() const {
    if (triangles.empty()) return {};
    // Starts from a real vertex, as starting from zero would take in the origin.
    engine::Bounds bounds{triangles[0][0].position, triangles[0][0].position};
    for (const Triangle& triangle : triangles) {
        for (const Vertex& vertex : triangle) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
    }
    return bounds;
}

float Mesh::Area() const {
    float area = 0;
    for (const Triangle& triangle : triangles) area += glm::length(Facing(triangle)) / 2;
    return area;
}

}  // namespace builder
