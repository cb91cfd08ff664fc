/*
 * Checks how clothing is tied to a character's skeleton, first with the word-based binder on a
 * small tree of named objects, then with the game's own models. Binding moves objects to new
 * parents, so the tests look at paths, parents and positions afterwards. The last test covers the
 * spring bones, which swing behind the avatar as it moves.
 */
#include "client/Scripts/Lobby/AvatarRenameBones.h"
#include "client/Scripts/Lobby/HierarchicalBoneBinder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Avatar.h"
#include "tests/engine/TestWorld.h"

using namespace engine;

namespace {

using BoneBinding = WorldTest;

TEST_F(BoneBinding, TheWordBinderMovesEveryStrangerAndKeepsWhatMatches) {
    // The words of "upper-arm.l" match J_Arm_L, so that bone stays where it is and its child Cuff
    // moves to the match; K_Arm_L fits too, but comes later. Bow and Sash match nothing and go to
    // Root. They are neighbours, so a loop that loses its place when a child leaves would miss
    // Sash.
    Object* both =
        Make(R"({"name": "Both", "HierarchicalBoneBinder": {"outfitObject": "Outfit", "characterObject": "Body"},
      "children": [
        {"name": "Body", "children": [{"name": "Root", "children": [{"name": "J_Leg_L"}, {"name": "J_Arm_L"}, {"name": "K_Arm_L"}]}]},
        {"name": "Outfit", "children": [{"name": "Armature", "children": [
            {"name": "Bow"}, {"name": "Sash"}, {"name": "upper-arm.l", "children": [{"name": "Cuff"}]}]}]}]})");
    Frames(1);
    for (const char* path :
         {"Body/Root/Bow", "Body/Root/Sash", "Outfit/Armature/upper-arm.l", "Body/Root/J_Arm_L/Cuff"}) {
        EXPECT_TRUE(both->FindChild(path)) << path;
    }
}

// With the game's own hero and veil.
class Hero : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame(1.0f / 60);
    }

    World world{{.contentDirectory = ProgramDirectory() + "/../content"}};
    Object* avatar = world.Instantiate({world.resources(), "models/avatars/Costume0"});
};

TEST_F(Hero, TheVeilsBonesAreRenamedAndFollowTheAvatars) {
    Object* veil = world.Instantiate({world.resources(), "models/avatars/Veil"}, avatar);
    // The shoulder is looked up before Init, because its old name is gone afterwards.
    Object* shoulder = veil->FindBelow("Shoulder.R");
    Object* avatarShoulder = avatar->FindBelow("J_Bip_R_Shoulder");
    avatar->Need<AvatarRenameBones>().Init(avatar->Child("Root/J_Bip_C_Hips"), veil->Child("Hips"));
    EXPECT_EQ(shoulder->name(), "J_Bip_R_Shoulder");
    EXPECT_EQ(shoulder->parent(), avatarShoulder);

    // Both are read after Init, when the offset is already relative to the avatar's shoulder; it
    // has to stay the same while the animation moves the parent.
    const Vec3 upright = shoulder->Position(), offset = shoulder->LocalPosition();
    avatar->Need<Animator>().Play("Flying");
    Frames(30);
    EXPECT_GT(Distance(shoulder->Position(), upright), 0.02f);
    EXPECT_TRUE(Near(shoulder->Position(), avatarShoulder->TransformPoint(offset)));
}

TEST_F(Hero, SpringBonesTrailOnlyWhileTheAvatarIsOn) {
    auto& renderer = avatar->Need<ModelRenderer>();
    // With the animator off, only the springs can move the tip relative to the avatar.
    avatar->Need<Animator>().SetEnabled(false);
    const Object& tip = *renderer.BoneObject(renderer.model.Get()->springs.at(0).links.back().bone);
    const auto swingOfAStep = [&] {
        // Two seconds of frames let the springs settle. Distances are taken relative to the
        // avatar, so the step of 0.3 cancels out and a bone that follows rigidly gives 0.
        Frames(120);
        const Vec3 before = tip.Position() - avatar->Position();
        avatar->Translate({0, 0, 0.3f});
        Frames(1);
        return Distance(tip.Position() - avatar->Position(), before);
    };
    EXPECT_GT(swingOfAStep(), 0.02f);
    avatar->Need<Avatar>().SetEnabled(false);
    EXPECT_LT(swingOfAStep(), 1e-4f);
}

}  // namespace
