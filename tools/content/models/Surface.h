#pragma once

#include <optional>

#include "tools/content/models/Mesh.h"

namespace builder {

// Finished shapes that others are put on, as eyes on a head or sprinkles on a cake. Things come down on it along their
// own z axis, and land on the rounded surface that its triangles stand for.
class Surface {
public:
    explicit Surface(Mesh mesh) : mesh_(std::move(mesh)), bounds_(mesh_.Bounds()) {}

    Vec3 Centre() const { return bounds_.Center(); }
    // The outermost place where the line through `point` meets the surface, or else the nearest place to that line.
    Vertex Land(Vec3 point, Vec3 outward) const;
    // Lays a flat mesh on the surface like a sticker. A higher layer covers a lower one.
    void Drape(Mesh& flat, Vec3 outward, float layer, float tolerance) const;

private:
    Mesh mesh_;
    engine::Bounds bounds_;
};

}  // namespace builder
