#pragma once

#include "tools/content/models/Mesh.h"
#include "tools/content/models/SourceNode.h"

namespace builder {

// Colours shapes from a palette: plain, in gradients, in stripes and in patches. It cuts triangles where a colour ends,
// so that borders are sharp on a coarse mesh too.
class Painter {
public:
    // Without `sharp`, as for a distant version of a model, it adds no triangles.
    Painter(const engine::Value& palette, bool sharp) : palette_(palette), sharp_(sharp) {}

    // `entry` is the shape's own entry or that of the nearest group that has a colour.
    void Paint(Mesh& mesh, const SourceNode& entry) const;

private:
    using Measure = std::function<float(const Vertex&)>;

    Vec4 ColorOf(const SourceNode& name) const;
    std::vector<Vec4> ColorsOf(const SourceNode& names) const;
    void AddPatch(Mesh& mesh, const SourceNode& patch) const;
    // Calls `tint` for each vertex with the whole part of the measure, having cut the mesh where that changes.
    void TintBands(Mesh& mesh, const Measure& measure, const std::function<void(Vertex&, int)>& tint) const;

    const engine::Value& palette_;
    bool sharp_;
};

}  // namespace builder
