#pragma once

#include <string>

#include "tools/content/models/Mesh.h"
#include "tools/content/models/SourceNode.h"

namespace builder {

// A model's skeleton. At rest no bone is turned or scaled, so a clip's axes are the model's. A vertex is tied to a
// binding: a list of bones, among which it is shared by nearness.
class Rig {
public:
    struct Bone {
        std::string name;
        int parent;
        Vec3 position;  // In the model's space.
    };
    struct Weights {
        std::array<int, 4> bones{};
        Vec4 shares{1, 0, 0, 0};
    };

    // Bone 0 is the root, and binding 0 is the root alone.
    explicit Rig(std::string root = "Root") : bones_{{std::move(root), -1, Vec3{0}}}, bindings_{{0}} {}

    // The index of the bone, or -1.
    int Find(const std::string& name) const;
    int Add(Bone bone);
    void Move(int bone, Vec3 position) { bones_[bone].position = position; }
    int Bind(const std::vector<int>& bones);
    int FirstBone(int binding) const { return bindings_[binding].front(); }
    Weights Weigh(const Vertex& vertex) const;

    const std::vector<Bone>& bones() const { return bones_; }

private:
    std::vector<Bone> bones_;
    std::vector<std::vector<int>> bindings_;
};

// The bone's name on the other side: ".L" and ".R" at its end change places, and so do "_L_" and "_R_".
std::string OtherSide(std::string name);
// The name itself, or the right and the left name when it has a `*` for the side.
std::vector<std::string> BothSides(std::string name);

}  // namespace builder
