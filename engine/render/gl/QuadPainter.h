#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/DrawStats.h"
#include "engine/render/gl/Objects.h"
#include "engine/render/gl/Uploads.h"

namespace engine::gl {

// Draws quads: the sky, sprites, particles, shadows, interface pictures and text.
class QuadPainter {
public:
    explicit QuadPainter(DrawStats& stats);

    void BeginFrame() { textures_.DropOrphans(); }
    // One draw. Without textures the quads have their plain colours.
    void Paint(std::span<const QuadVertex> vertices, const Mat4& viewMatrix, const Texture* picture,
               const Texture* glyphs);

private:
    struct TextureCopy {
        explicit TextureCopy(const Texture&) {}

        TextureName name;
        std::optional<int> version;
    };

    void Bind(const Texture& texture, int unit);
    const Program& ProgramFor(bool picture, bool glyphs);
    void ReserveIndices(size_t quads);

    DrawStats& stats_;
    Uploads<Texture, TextureCopy> textures_;
    std::array<std::optional<Program>, 4> programs_;
    VertexArrayName layout_;
    BufferName vertices_, indices_;
    size_t indexedQuads_ = 0;
};

}  // namespace engine::gl
