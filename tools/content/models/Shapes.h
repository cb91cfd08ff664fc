#pragma once

#include <span>

#include "tools/content/models/Mesh.h"
#include "tools/content/models/SourceNode.h"

namespace builder {

// A kind of shape. `make` gets the value of the key that names the kind, and the whole entry for its options.
struct ShapeKind {
    std::string_view key;
    Shape (*make)(const SourceNode& size, const SourceNode& entry, float tolerance);
};

std::span<const ShapeKind> SolidKinds();
std::span<const ShapeKind> OutlineKinds();

// The surface of a distance field within `bounds`, with no more triangles than the tolerance calls for.
Mesh MeshOfField(const DistanceField& field, engine::Bounds bounds, float tolerance);

// `least` to `most` numbers, all above zero. Those that are left out repeat the first.
Vec4 ReadSizes(const SourceNode& node, size_t least, size_t most);

}  // namespace builder
