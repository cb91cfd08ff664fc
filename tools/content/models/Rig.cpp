/*
 * Stores the skeleton and shares each vertex among the bones of its binding. Bones and bindings
 * are only appended, so an index that was handed out stays valid. The free functions translate
 * names between the left and the right side.
 */
#include "tools/content/models/Rig.h"

namespace builder {

int Rig::Find(const std::string& name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    return found == bones_.end() ? -1 : static_cast<int>(found - bones_.begin());
}

int Rig::Add(Bone bone) {
    bones_.push_back(std::move(bone));
    return static_cast<int>(bones_.size()) - 1;
}

// Reuses an equal list. The order counts, since FirstBone takes the front: {1, 2} and {2, 1} are
// two bindings.
int Rig::Bind(const std::vector<int>& bones) {
    const auto index = static_cast<size_t>(std::ranges::find(bindings_, bones) - bindings_.begin());
    if (index == bindings_.size()) bindings_.push_back(bones);
    return static_cast<int>(index);
}

Rig::Weights Rig::Weigh(const Vertex& vertex) const {
    const std::vector<int>& members = bindings_[vertex.binding];
    std::vector<std::pair<float, int>> pulls;
    for (const int index : members) {
        // A bone reaches to its child in the binding. The last of a chain goes on the way it came.
        const Bone& bone = bones_[index];
        const auto child = std::ranges::find(members, index, [&](int other) { return bones_[other].parent; });
        const Vec3 reach = child != members.end() ? bones_[*child].position - bone.position
                                                  : bone.position - bones_[std::max(bone.parent, 0)].position;
        const Vec3 offset = vertex.position - bone.position;
        // The gap to the nearest point of the segment that the bone spans. The small term covers a
        // bone without length, such as a root that is alone.
        const Vec3 gap = offset - reach * engine::Clamp01(glm::dot(offset, reach) / (glm::dot(reach, reach) + 1e-12f));
        // The pull falls with the fourth power of the distance: twice as far pulls a sixteenth as
        // much. The added term keeps it finite on the bone itself.
        pulls.emplace_back(std::pow(glm::dot(gap, gap) + 1e-6f, -2.0f), index);
    }
    // Strongest first, so that the pulls beyond the available slots are the weakest ones.
    std::ranges::sort(pulls, std::greater{});
    Weights weights;
    for (size_t i = 0; i < std::min(pulls.size(), weights.bones.size()); ++i) {
        weights.bones[i] = pulls[i].second;
        // Pulls can be huge, so they are scaled to at most 1 before the sum that makes the shares
        // add up to 1.
        weights.shares[i] = pulls[i].first / pulls[0].first;
    }
    weights.shares /= glm::dot(weights.shares, Vec4{1});
    return weights;
}

std::string OtherSide(std::string name) {
    const auto flip = [](char& side) { side = side == 'L' ? 'R' : 'L'; };
    if (name.ends_with(".L") || name.ends_with(".R")) {
        // A pattern that is not found gives `npos`, the largest value, so min picks the one that
        // is there, or the first of both.
        flip(name.back());
    } else if (const size_t at = std::min(name.find("_L_"), name.find("_R_")); at != std::string::npos) {
        flip(name[at + 1]);
    }
    return name;
}

// The right name comes first, which callers rely on: "Arm.*" gives "Arm.R", then "Arm.L".
std::vector<std::string> BothSides(std::string name) {
    const size_t star = name.find('*');
    if (star == std::string::npos) return {name};
    name[star] = 'R';
    return {name, OtherSide(name)};
}

}  // namespace builder
