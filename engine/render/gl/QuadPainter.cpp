/*
 * Streams quads to GL and draws each batch with one call. Paint brings the textures up to date
 * through Bind, picks the program that fits them, and uploads the vertices anew. The indices
 * follow one pattern for all quads, so they are kept between draws and rebuilt only when a batch
 * outgrows them. Programs are likewise built at first use and kept.
 */
#include "engine/render/gl/QuadPainter.h"

#include <bit>
#include <cstddef>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

constexpr int kPictureUnit = 0;
constexpr int kGlyphUnit = 1;
constexpr int kSmallestMipLevel = 3;  // Any smaller, and the sprites of an atlas run into each other.

void UploadPicture(const Texture& texture, bool withMipLevels) {
    // Filtering premultiplied pixels leaves no dark seam around a shape.
    std::vector<uint8_t> pixels = texture.pixels;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
        // 100.
        for (size_t channel = i; channel < i + 3; ++channel) pixels[channel] = (pixels[channel] * alpha + 127) / 255;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    if (!withMipLevels) return;
    // Level 3 is an eighth of the full size, so a picture 1024 wide shrinks to 128 at the least.
    // The filter replaces the plain one that Bind has set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

// The vertex array remembers the index buffer and the inputs, so Paint need only bind layout_ to
// have them back.
QuadPainter::QuadPainter(DrawStats& stats) : stats_(stats) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, position));
    SetAttribute(1, 2, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(QuadVertex), offsetof(QuadVertex, color));
    // Reads edge and the float right behind it, so the two must stay adjacent in QuadVertex.
    SetAttribute(3, 2, GL_FLOAT, false, sizeof(QuadVertex), offsetof(QuadVertex, edge));
}

void QuadPainter::Paint(std::span<const QuadVertex> vertices, const Mat4& viewMatrix, const Texture* picture,
                        const Texture* glyphs) {
    const size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    if (picture) Bind(*picture, kPictureUnit);
    if (glyphs) Bind(*glyphs, kGlyphUnit);
    const Program& program = ProgramFor(picture, glyphs);
    program.Use();
    glUniformMatrix4fv(program.Uniform("viewMatrix"), 1, GL_FALSE, &viewMatrix[0][0]);

    glBindVertexArray(layout_);
    // The index buffer binding belongs to the vertex array, so layout_ must be bound before this.
    ReserveIndices(quads);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glDisable(GL_CULL_FACE);
    // Quads are tested against depth but do not write it, so their see-through parts hide nothing
    // painted later.
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
    stats_.drawCalls += 1;
    stats_.triangles += quads * 2;
}

void QuadPainter::Bind(const Texture& texture, int unit) {
    TextureCopy& copy = textures_.Of(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // The version of a new copy is empty and matches no number, so the first Bind uploads. Later
    // ones do so only after a change.
    if (std::exchange(copy.version, texture.version) == texture.version) return;

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Rows of one-byte pixels are packed. With GL's default alignment of 4, a row 5 wide would be
    // read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.format == Texture::Format::Alpha) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.width, texture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
    } else {
        // A picture that has changed is a film, whose frames are not worth shrinking.
        UploadPicture(texture, texture.version == 0);
    }
}

const Program& QuadPainter::ProgramFor(bool picture, bool glyphs) {
    // Glyphs alone use slot 1, a picture alone 2, both 3, and plain colours 0.
    std::optional<Program>& program = programs_[picture * 2 + glyphs];
    if (!program) {
        program.emplace(kQuadVertexShader, kQuadFragmentShader,
                        std::string(picture ? "#define PICTURE\n" : "") + (glyphs ? "#define GLYPHS\n" : ""));
        program->Use();
        // A program keeps its sampler units, so once is enough. A variant without the sampler
        // reports location -1, which GL ignores.
        glUniform1i(program->Uniform("picture"), kPictureUnit);
        glUniform1i(program->Uniform("glyphs"), kGlyphUnit);
    }
    return *program;
}

// Rounds up to a power of two, so that slowly growing batches seldom rebuild: 5 quads reserve 8.
// The second quad gets indices 4, 5, 6, 4, 6, 7.
void QuadPainter::ReserveIndices(size_t quads) {
    if (quads <= indexedQuads_) return;
    indexedQuads_ = std::bit_ceil(quads);
    std::vector<uint32_t> indices;
    for (uint32_t first = 0; first < indexedQuads_ * 4; first += 4) {
        for (uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
}

}  // namespace engine::gl
