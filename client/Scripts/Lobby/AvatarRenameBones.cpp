/*
 * Binds an accessory's skeleton to an avatar's in two passes. OnCreate, or a caller through Init,
 * supplies both roots; RenameBones then translates the accessory's bone names through the table,
 * and AttachBones moves each bone under the body bone of the same name. The order matters, because
 * attaching compares names exactly and a bone still called "Left arm" would not match
 * "J_Bip_L_UpperArm".
 */
#include "client/Scripts/Lobby/AvatarRenameBones.h"

#include "engine/scene/Fields.h"

using engine::Object;

namespace {

// The root first, then depth first. A bone's own switch decides, so a costume that is still hidden is bound as well.
std::vector<Object*> ActiveBones(Object& root) {
    // An object that is switched off is left out together with everything below it.
    if (!root.activeSelf()) return {};
    std::vector<Object*> bones{&root};
    for (Object* child : root.children()) std::ranges::copy(ActiveBones(*child), std::back_inserter(bones));
    return bones;
}

}  // namespace

ENGINE_COMPONENT(AvatarRenameBones, SetAwake, BodyBoneRoot, ClothingBoneRoot);

// Several naming schemes lead to one avatar bone: "Upper_arm.L" and "Left arm" both become
// "J_Bip_L_UpperArm". The lookup is exact, so case, spaces and dots count.
const std::map<std::string, std::string> AvatarRenameBones::reversedBoneNameMapping = {
    {"Hips", "J_Bip_C_Hips"},
    {"Spine", "J_Bip_C_Spine"},
    {"Chest", "J_Bip_C_Chest"},
    {"UpperChest", "J_Bip_C_UpperChest"},
    {"Neck", "J_Bip_C_Neck"},
    {"Head", "J_Bip_C_Head"},
    {"Shoulder.L", "J_Bip_L_Shoulder"},
    {"Upper_arm.L", "J_Bip_L_UpperArm"},
    {"Lower_arm.L", "J_Bip_L_LowerArm"},
    {"Hand.L", "J_Bip_L_Hand"},
    {"Left shoulder", "J_Bip_L_Shoulder"},
    {"Left arm", "J_Bip_L_UpperArm"},
    {"Left elbow", "J_Bip_L_LowerArm"},
    {"Left wrist", "J_Bip_L_Hand"},
    {"Shoulder.R", "J_Bip_R_Shoulder"},
    {"Upper_arm.R", "J_Bip_R_UpperArm"},
    {"Lower_arm.R", "J_Bip_R_LowerArm"},
    {"Hand.R", "J_Bip_R_Hand"},
    {"Right shoulder", "J_Bip_R_Shoulder"},
    {"Right arm", "J_Bip_R_UpperArm"},
    {"Right elbow", "J_Bip_R_LowerArm"},
    {"Right wrist", "J_Bip_R_Hand"},
    {"Breast_root.L", "J_Sec_L_Bust1"},
    {"Breast_1.L", "J_Sec_L_Bust2"},
    {"Breast_2.L", "J_Sec_L_Bust2_end"},
    {"breast_L", "J_Sec_L_Bust1"},
    {"breast_L.001", "J_Sec_L_Bust2"},
    {"breast_L.002", "J_Sec_L_Bust2_end"},
    {"Breast_root.R", "J_Sec_R_Bust1"},
    {"Breast_1.R", "J_Sec_R_Bust2"},
    {"Breast_2.R", "J_Sec_R_Bust2_end"},
    {"breast_R", "J_Sec_R_Bust1"},
    {"breast_R.001", "J_Sec_R_Bust2"},
    {"breast_R.002", "J_Sec_R_Bust2_end"},
    {"Upper_leg.L", "J_Bip_L_UpperLeg"},
    {"Lower_leg.L", "J_Bip_L_LowerLeg"},
    {"Foot.L", "J_Bip_L_Foot"},
    {"Toe.L", "J_Bip_L_ToeBase"},
    {"Left leg", "J_Bip_L_UpperLeg"},
    {"Left knee", "J_Bip_L_LowerLeg"},
    {"Left ankle", "J_Bip_L_Foot"},
    {"Left Toe", "J_Bip_L_ToeBase"},
    {"Upper_leg.R", "J_Bip_R_UpperLeg"},
    {"Lower_leg.R", "J_Bip_R_LowerLeg"},
    {"Foot.R", "J_Bip_R_Foot"},
    {"Toe.R", "J_Bip_R_ToeBase"},
    {"Right leg", "J_Bip_R_UpperLeg"},
    {"Right knee", "J_Bip_R_LowerLeg"},
    {"Right ankle", "J_Bip_R_Foot"},
    {"Right Toe", "J_Bip_R_ToeBase"},
};

void AvatarRenameBones::Init(Object* bodyBoneRoot, Object* clothingBoneRoot) {
    // Both passes read the roots from these fields, so they are stored first.
    BodyBoneRoot = bodyBoneRoot;
    ClothingBoneRoot = clothingBoneRoot;
    RenameBones();
    AttachBones();
}

void AvatarRenameBones::RenameBones() {
    for (Object* bone : ActiveBones(*ClothingBoneRoot)) {
        const auto mapped = reversedBoneNameMapping.find(bone->name());
        // A name that is not in the table stays, so a bone that already has the avatar's name can
        // still match.
        if (mapped != reversedBoneNameMapping.end()) bone->SetName(mapped->second);
    }
}

void AvatarRenameBones::AttachBones() {
    // Collected before anything moves, so that accessory bones placed under the body are not taken
    // for body bones.
    const std::vector<Object*> bodyBones = ActiveBones(*BodyBoneRoot);
    // The list is complete before the loop starts, so moving bones does not disturb the walk. A
    // bone without a namesake stays under its accessory parent and travels with it.
    for (Object* bone : ActiveBones(*ClothingBoneRoot)) {
        if (Object* namesake = FindMatchingBone(bodyBones, bone->name())) bone->SetParent(namesake);
    }
}

Object* AvatarRenameBones::FindMatchingBone(const std::vector<Object*>& bodyBones, std::string_view targetName) {
    // Among duplicate names, the first in the list wins.
    const auto found = std::ranges::find(bodyBones, targetName, &Object::name);
    return found == bodyBones.end() ? nullptr : *found;
}

void AvatarRenameBones::Validate(const engine::Value& fields) {
    // With SetAwake off the roots may be empty, since Init can supply them later.
    if (SetAwake && !(BodyBoneRoot && ClothingBoneRoot)) fields.Fail("SetAwake needs both roots");
}

void AvatarRenameBones::OnCreate() {
    if (SetAwake) Init(BodyBoneRoot, ClothingBoneRoot);
}
