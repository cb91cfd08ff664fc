#pragma once

#include <array>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"
#include "engine/render/MeshBatching.h"
#include "engine/render/gl/Objects.h"
#include "engine/render/gl/Uploads.h"

namespace engine::gl {

// Draws the meshes of a list. Copies of one mesh take one instanced draw, skinned ones too, since the joints of all of
// them lie in one texture.
class MeshPainter {
public:
    explicit MeshPainter(DrawStats& stats) : stats_(stats) {}

    void BeginFrame() { meshes_.DropOrphans(); }
    // Sorts the list's meshes and draws the solid ones.
    void PaintOpaque(DrawList& list);
    // Draws the rest of the list that PaintOpaque was given last.
    void PaintTransparent(const DrawList& list);

private:
    struct MeshCopy {
        explicit MeshCopy(const Mesh& mesh) : MeshCopy(mesh, GL_STATIC_DRAW) {}
        MeshCopy(const Mesh& mesh, GLenum usage);

        VertexArrayName layout;
        BufferName vertices, indices;
    };

    void UploadJoints(std::vector<MatrixRows>& joints);
    void Paint(const DrawList& list, MeshBatch batch, const MeshCopy& copy);
    void UseProgram(const DrawList& list, bool skinned, Blend blend);

    DrawStats& stats_;
    Uploads<Mesh, MeshCopy> meshes_;
    std::array<std::optional<Program>, 2> programs_;
    BufferName instances_;
    TextureName joints_;
};

}  // namespace engine::gl
