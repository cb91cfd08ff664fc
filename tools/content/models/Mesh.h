#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace builder {

using engine::kPi;
using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 sweep{0};     // How far around and along its shape the vertex lies, each from 0 to 1.
    Vec4 color{1};     // As it appears on screen.
    int binding = 0;   // Which bones move it; see Rig.
    float crease = 0;  // How deep in a fold it lies, from 0 to 1.
    bool glows = false;
};

Vertex Mix(const Vertex& from, const Vertex& to, float t);

using Triangle = std::array<Vertex, 3>;

// Loose triangles, which are easy to cut and to throw away. Equal vertices are only joined on writing.
struct Mesh {
    std::vector<Triangle> triangles;

    // Turns the triangle to face the way of its normals, and leaves it out when it has no area.
    void Add(const Vertex& a, const Vertex& b, const Vertex& c);
    // Joins `columns` + 1 by `rows` + 1 vertices.
    void AddGrid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertex);
    void Append(const Mesh& other, const Mat4& placement = Mat4{1});
    void ForEachVertex(const std::function<void(Vertex&)>& change);
    // Halves edges until none is longer than `longest`.
    void Subdivide(float longest);
    // Gives the vertices at one position the mean normal of the triangles that meet there.
    void SmoothNormals();

    engine::Bounds Bounds() const;
    float Area() const;
};

// Negative inside a solid.
using DistanceField = std::function<float(Vec3)>;

// A shape around its own origin. A flat one lies in the xy plane, faces +z and has no distance field.
struct Shape {
    Mesh mesh;
    DistanceField distance;
};

inline float Longest(Vec3 size) { return std::max({size.x, size.y, size.z}); }
inline float Shortest(Vec3 size) { return std::min({size.x, size.y, size.z}); }

}  // namespace builder
