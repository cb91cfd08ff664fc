/*
 * Checks clips, particles, scale punches and virtual cameras by running each for a set time and
 * comparing the result with values worked out from its JSON.
 */
#include "engine/anim/Animation.h"
#include "engine/anim/FeedbackSet.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "tests/engine/TestWorld.h"

namespace engine {
namespace {

using Effects = WorldTest;

TEST_F(Effects, APlainClipIsRelativeToWhereItsObjectWasPutAndStopsAtItsFirstKeys) {
    Object* object = Make(R"({"name": "It", "Animation": {"loop": true, "offset": [[0, 0], [1, [0, 2, 0]], [2, 0]],
                                            "clips": [{"name": "grow", "scale": [[0, 1], [1, 3]]}]}})");
    auto& animation = object->Need<Animation>();
    object->SetLocalPosition({5, 0, 0});
    Wait(3);
    // After 3 s the 2 s loop is 1 s into its second round, where the offset is 2 up. It is added
    // to the place set from code, which gives (5, 2, 0).
    EXPECT_TRUE(Near(object->LocalPosition(), {5, 2, 0}));
    animation.Stop();
    EXPECT_TRUE(Near(object->LocalPosition(), {5, 0, 0}));

    // This clip has no loop of its own, so it ends after 1 s and holds its last key, scale 3,
    // although the component's own clip loops.
    animation.PlayClip("grow");
    Wait(2);
    EXPECT_TRUE(Near(object->LocalScale(), Vec3(3)));
    EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(Effects, WildParticleFiguresDoNotHangTheGame) {
    const Object* wild =
        Make(R"({"name": "It", "ParticleSystem": {"emitters": [{"burst": 2147483647}, {"rate": 1e30}]}})");
    Frames(2);
    // The ceiling must hold even for a burst at the limit of int and a rate far beyond it.
    EXPECT_LE(wild->Need<ParticleSystem>().ParticleCount(), 4000u);
}

TEST_F(Effects, ParticlesFreezeInAPauseUnlessUnscaledAndTakeTheirObjectWithThem) {
    const Prefab effect = WriteTemplate("effect", R"({"name": "It", "ParticleSystem": {"destroy": true, "emitters": [
        {"burst": 5, "life": 0.5}, {"delay": 1, "rate": 10, "duration": 0.95, "life": 2}]}})");
    const Handle<Object> frozen = world.Instantiate(effect), running = world.Instantiate(effect);
    running->Need<ParticleSystem>().unscaled = true;
    world.time().scale = 0;
    Wait(2.5f);
    EXPECT_EQ(frozen->Need<ParticleSystem>().ParticleCount(), 5u);
    // The first five died at 0.5 s. The second emitter gave ten between 1 and 1.95 s, and with a
    // life of 2 s they are all still there at 2.5 s.
    EXPECT_EQ(running->Need<ParticleSystem>().ParticleCount(), 10u);
    // At 4 s the last particle is dead and the running effect has removed its object; the frozen
    // one has not aged.
    Wait(1.5f);
    EXPECT_TRUE(frozen);
    EXPECT_FALSE(running);
}

TEST_F(Effects, OverlappingPunchesLeaveTheScaleAsItWas) {
    Object* object = Make(R"({"name": "It", "scale": 2, "FeedbackSet": {"target": ".", "punch": 0.5}})");
    for (int i = 0; i < 3; ++i) {
        object->Need<FeedbackSet>().Play();
        // Four frames are too few for a punch to finish, so the next starts from an enlarged
        // scale. Were that taken as the resting scale, the object would grow with each punch.
        Frames(4);
        EXPECT_GT(object->LocalScale().x, 2);
    }
    Wait(1);
    EXPECT_TRUE(Near(object->LocalScale(), Vec3(2)));
}

TEST_F(Effects, AVirtualCameraAimsTheRealOneAtItsTargetPlusTheOffset) {
    Object* rig =
        Make(R"({"name": "It", "children": [{"name": "Real", "Camera": {"orthographic": true}}, {"name": "Target"},
        {"name": "Shot", "position": [7, 17, 90], "RotationComposer": {"targetOffset": [-5, -13, 0]},
         "VirtualCamera": {"camera": "Real", "lookAt": "Target", "orthographicSize": 30}}]})");
    Frames(1);
    const Camera& camera = *rig->GetInChildren<Camera>();
    EXPECT_EQ(camera.orthographicSize, 30);
    // The target is at the origin, so the point at the offset itself has to appear in the middle
    // of the screen.
    EXPECT_LT(Length(Vec2(camera.WorldToScreenPoint({-5, -13, 0})) - world.screen().Size() / 2.f), 0.1f);
}

}  // namespace
}  // namespace engine
