/*
 * Draws a list's meshes with instancing, one draw call per batch. PaintOpaque must run before
 * PaintTransparent for the same list, because it sorts the meshes and uploads the joints that both
 * use. Paint selects the program, streams the batch's instances into a shared buffer and draws
 * them with the mesh's buffers. Joint matrices travel in a float texture, since a frame may hold
 * more of them than uniforms could.
 */
#include "engine/render/gl/MeshPainter.h"

#include <fmt/core.h>

#include <cstddef>

#include "engine/render/gl/Shaders.h"

namespace engine::gl {
namespace {

constexpr int kJointUnit = 2;
constexpr size_t kJointsPerRow = 256;
constexpr GLuint kFirstInstanceAttribute = 5;

void SetColor(const Program& program, const char* name, Color color) {
    glUniform3f(program.Uniform(name), color.r, color.g, color.b);
}

void SetLighting(const Program& program, const View& view, const Lighting& lighting) {
    SetColor(program, "ambient", lighting.ambient);
    SetColor(program, "sun", lighting.sun);
    SetColor(program, "fog", lighting.fog);
    glUniform3fv(program.Uniform("toSun"), 1, &lighting.toSun.x);

    const Vec3 forward = view.rotation * kForward;
    // With w at 0 this is a direction towards the viewer, the same for every point; with w at 1 it
    // is a position.
    const Vec4 eye = view.orthographic ? Vec4(-forward, 0) : Vec4(view.position, 1);
    glUniform4fv(program.Uniform("eye"), 1, &eye.x);
    // The dot product with (point, 1) gives the share of fog. With fog from 10 to 50, a point 30
    // ahead gets (30 - 10) / 40 = 0.5. The lower limit avoids dividing by zero when both distances
    // are equal.
    const Vec4 fogPlane = Vec4(forward, -glm::dot(forward, view.position) - lighting.fogStart) /
                          std::max(lighting.fogEnd - lighting.fogStart, 1e-3f);
    glUniform4fv(program.Uniform("fogPlane"), 1, &fogPlane.x);

    // Unused places stay black and so add no light; lamps beyond the maximum are left out.
    std::array<Vec4, Lighting::kMaxLamps> places{};
    std::array<Vec3, Lighting::kMaxLamps> colors{};
    for (size_t i = 0; i < std::min(places.size(), lighting.lamps.size()); ++i) {
        const Lighting::Lamp& lamp = lighting.lamps[i];
        places[i] = Vec4(lamp.position, 1 / lamp.range);
        colors[i] = {lamp.color.r, lamp.color.g, lamp.color.b};
    }
    glUniform4fv(program.Uniform("lampPlaces"), places.size(), &places[0].x);
    glUniform3fv(program.Uniform("lampColors"), colors.size(), &colors[0].x);
}

}  // namespace

MeshPainter::MeshCopy::MeshCopy(const Mesh& mesh, GLenum usage) {
    // The vertex array comes first because it records the index buffer and attribute sources bound
    // after it.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.size() * sizeof(uint32_t), mesh.indices.data(), usage);
    SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 4, GL_BYTE, true, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    // Joint numbers keep their values from 0 to 255, while colours and weights are scaled to
    // between 0 and 1.
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, false, sizeof(Vertex), offsetof(Vertex, joints));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, weights));
}

void MeshPainter::PaintOpaque(DrawList& list) {
    SortForDrawing(list.meshes);
    UploadJoints(list.joints);
    std::vector<MeshBatch> batches = SplitIntoBatches(list.meshes, true);
    Mesh merged;
    MergeSmallBatches(batches, merged);
    for (MeshBatch batch : batches) Paint(list, batch, meshes_.Of(*batch.front().mesh));
    if (merged.indices.empty()) return;
    // The merged mesh is drawn with an identity matrix and white, so its vertices must already
    // stand in world space and carry their colours.
    const DrawList::MeshDraw draw{&merged, Blend::Opaque, false, 0, {ToRows(Mat4(1)), kWhite, 0, 0, 1, 0}};
    Paint(list, {&draw, 1}, MeshCopy(merged, GL_STREAM_DRAW));
}

void MeshPainter::PaintTransparent(const DrawList& list) {
    for (MeshBatch batch : SplitIntoBatches(list.meshes, false)) Paint(list, batch, meshes_.Of(*batch.front().mesh));
}

void MeshPainter::UploadJoints(std::vector<MatrixRows>& joints) {
    if (joints.empty()) return;
    // Rounds up to whole rows, as the upload reads full ones: 300 joints take 2 rows and are
    // padded to 512.
    const size_t rows = (joints.size() + kJointsPerRow - 1) / kJointsPerRow;
    joints.resize(rows * kJointsPerRow);
    glActiveTexture(GL_TEXTURE0 + kJointUnit);
    glBindTexture(GL_TEXTURE_2D, joints_);
    // Blending neighbouring texels would mix unrelated matrices, and ES 3.0 cannot filter this
    // format anyway.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A joint fills three texels of four floats, so joint 300 starts at texel 132 of row 1.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kJointsPerRow * 3, rows, 0, GL_RGBA, GL_FLOAT, joints.data());
}

// The batch must not be empty, and its draws must share mesh, blend and mirroring, as the first
// one speaks for all.
void MeshPainter::Paint(const DrawList& list, MeshBatch batch, const MeshCopy& copy) {
    const DrawList::MeshDraw& first = batch.front();
    UseProgram(list, first.mesh->skinned, first.blend);

    std::vector<MeshInstance> instances;
    instances.reserve(batch.size());
    for (const DrawList::MeshDraw& draw : batch) instances.push_back(draw.instance);
    glBindVertexArray(copy.layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, instances.size() * sizeof(MeshInstance), instances.data(), GL_STREAM_DRAW);
    GLuint location = kFirstInstanceAttribute;
    // Feeds the instance to consecutive attributes of up to four floats each; a remainder of 8
    // bytes would become a pair. The divisor of 1 advances them once per instance instead of once
    // per vertex.
    for (size_t offset = 0; offset < sizeof(MeshInstance); offset += sizeof(Vec4), ++location) {
        const int size = std::min(sizeof(Vec4), sizeof(MeshInstance) - offset) / sizeof(float);
        SetAttribute(location, size, GL_FLOAT, false, sizeof(MeshInstance), offset);
        glVertexAttribDivisor(location, 1);
    }

    glEnable(GL_CULL_FACE);
    // Mirroring reverses the winding of triangles, so without this the culling would remove the
    // front faces.
    glFrontFace(first.mirrored ? GL_CW : GL_CCW);
    // Blended meshes leave the depth buffer unchanged, so they do not hide what is drawn after
    // them.
    glDepthMask(first.blend == Blend::Opaque);
    glDrawElementsInstanced(GL_TRIANGLES, first.mesh->indices.size(), GL_UNSIGNED_INT, nullptr, batch.size());
    stats_.drawCalls += 1;
    // A mesh of 36 indices drawn 10 times counts as 120 triangles.
    stats_.triangles += first.mesh->indices.size() / 3 * batch.size();
}

void MeshPainter::UseProgram(const DrawList& list, bool skinned, Blend blend) {
    // Skinned and rigid meshes have a program each, compiled when first needed. The uniforms are
    // set again for each batch, as view and lighting come from the list.
    std::optional<Program>& program = programs_[skinned];
    if (!program) {
        program.emplace(kMeshVertexShader, kMeshFragmentShader,
                        fmt::format("#define LAMPS {}\n#define JOINTS_PER_ROW {}\n{}", Lighting::kMaxLamps,
                                    kJointsPerRow, skinned ? "#define SKINNED" : ""));
    }
    program->Use();
    const Mat4 viewMatrix = list.view.Matrix();
    glUniformMatrix4fv(program->Uniform("viewMatrix"), 1, GL_FALSE, &viewMatrix[0][0]);
    glUniform1i(program->Uniform("joints"), kJointUnit);
    glUniform1f(program->Uniform("coverage"), blend == Blend::Additive ? 0 : 1);
    SetLighting(*program, list.view, list.lighting);
}

}  // namespace engine::gl
