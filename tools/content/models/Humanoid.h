#pragma once

#include <string>
#include <vector>

namespace builder {

// A bone of the VRM humanoid, and the joint that plays it in our avatars.
struct HumanBone {
    std::string role;
    std::string joint;
    bool required;
};

std::vector<HumanBone> HumanBones();

}  // namespace builder
