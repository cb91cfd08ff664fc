#pragma once

#include "tools/content/models/Clip.h"

namespace builder {

class JobContext;

// A chain of bones that trails behind the avatar's movement. Its last bone only marks the tip.
struct Spring {
    std::vector<int> bones;
    float stiffness, drag, gravity;
};

// A compiled model, in the game's space.
struct Model {
    std::vector<Mesh> levels;  // The full mesh, then the simpler ones for distance.
    Rig rig;
    std::vector<Clip> clips;
    std::string avatar;  // The name of a VRM avatar; empty for any other model.
    std::vector<Spring> springs;
};

// Compiles a source as docs/models.md describes it. The context reads the palette and the files that it uses.
// Another step can merge the meshes of several models with Mesh::Append and write the result as `Model{{mesh}}`.
Model CompileModel(JobContext& context, const engine::Value& source);

// The model as binary glTF.
std::string WriteGlb(const Model& model);

}  // namespace builder
