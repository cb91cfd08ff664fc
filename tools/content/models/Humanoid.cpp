/*
 * Lists the bones of a VRM humanoid with the joint for each: six along the middle are written out,
 * and eight pairs are put together from shared name parts, 22 in all.
 */
#include "tools/content/models/Humanoid.h"

namespace builder {

std::vector<HumanBone> HumanBones() {
    std::vector<HumanBone> bones{{"hips", "J_Bip_C_Hips", true},    {"spine", "J_Bip_C_Spine", true},
                                 {"chest", "J_Bip_C_Chest", false}, {"upperChest", "J_Bip_C_UpperChest", false},
                                 {"neck", "J_Bip_C_Neck", false},   {"head", "J_Bip_C_Head", true}};
    // Role and joint are kept apart since they can differ: Toes gives leftToes, played by
    // J_Bip_L_ToeBase.
    const HumanBone paired[] = {{"Shoulder", "Shoulder", false}, {"UpperArm", "UpperArm", true},
                                {"LowerArm", "LowerArm", true},  {"Hand", "Hand", true},
                                {"UpperLeg", "UpperLeg", true},  {"LowerLeg", "LowerLeg", true},
                                {"Foot", "Foot", true},          {"Toes", "ToeBase", false}};
    for (const HumanBone& bone : paired) {
        bones.push_back({"left" + bone.role, "J_Bip_L_" + bone.joint, bone.required});
        bones.push_back({"right" + bone.role, "J_Bip_R_" + bone.joint, bone.required});
    }
    return bones;
}

}  // namespace builder
