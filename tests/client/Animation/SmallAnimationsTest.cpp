/*
 * Each test builds objects from a JSON snippet, lets a test world run for some frames or seconds,
 * and checks the scale, colour, rotation or position that the animation components have produced.
 * The component starts its work in the world that Make put it in, so an expected value depends on
 * all the time spent before it. Setting the world's time scale to 0 separates what follows game
 * time from what does not.
 */
#include "client/Scripts/Animation/AnimBounce.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/TestWorld.h"

namespace {

using SmallAnimations = engine::WorldTest;

TEST_F(SmallAnimations, ABounceRestartsPeaksAndReturnsExactly) {
    engine::Object* button = Make(R"({"name": "B", "scale": 2, "AnimBounce": {}})");
    Frames(3);
    EXPECT_EQ(button->LocalScale().x, 2);
    // The second reset comes three frames into the first bounce. The peak of 3, which is 1.5 times
    // the resting 2, is due seven frames later only if the bounce starts over, and the return to
    // exactly 2 fails if a mid-bounce scale is taken for the resting one.
    button->Need<AnimBounce>().resetAnim();
    Frames(3);
    button->Need<AnimBounce>().resetAnim();
    Frames(7);
    EXPECT_NEAR(button->LocalScale().x, 3, 0.01f);
    Frames(7);
    EXPECT_EQ(button->LocalScale().x, 2);
}

TEST_F(SmallAnimations, AScaleInEasesAndLandsEvenWithNoDuration) {
    const engine::Object* timed = Make(R"({"name": "A", "ScaleOverTime": {"duration": 0.5, "autoplay": true}})");
    const engine::Object* instant = Make(R"({"name": "B", "ScaleOverTime": {"endScale": 3, "autoplay": true}})");
    world.time().scale = 0;
    Frames(1);
    EXPECT_EQ(instant->LocalScale().x, 3);
    world.time().scale = 1;
    Wait(0.35f);
    EXPECT_NEAR(timed->LocalScale().x, 0.992f, 0.001f);
    Wait(0.2f);
    EXPECT_EQ(timed->LocalScale().x, 1);
}

TEST_F(SmallAnimations, ABlinkDipsAndComesBack) {
    const engine::Label& label =
        Make(R"({"name": "A", "rect": {}, "Label": {}, "AnimBlink": {}})")->Need<engine::Label>();
    // The waits add up, so the readings are taken 0.25, 0.4 and 1.1 seconds after the start.
    for (const auto& [seconds, alpha] : {std::pair(0.25f, 0.76f), {0.15f, 0.39f}, {0.7f, 0.93f}}) {
        Wait(seconds);
        EXPECT_NEAR(label.color.a, alpha, 0.03f);
    }
}

TEST_F(SmallAnimations, InAPauseOnlyPulsesAndUnscaledAnimationsMove) {
    const engine::Object* root = Make(R"({"name": "R", "children": [
        {"name": "Pulse", "BounceAnimation": {}}, {"name": "Spin", "RotateObject": {}},
        {"name": "Popup", "UnscaledTimeAnimationManager": {}, "Animation": {"position": [[0, 0], [1, 5]]}}]})");
    world.time().scale = 0;
    Frames(100);
    EXPECT_NEAR(root->Child("Pulse")->LocalScale().x, 1.18f, 0.001f);
    EXPECT_EQ(root->Child("Spin")->LocalRotation(), engine::kNoRotation);
    EXPECT_EQ(root->Child("Popup")->LocalPosition().x, 5);
}

TEST_F(SmallAnimations, ElementsFitATabletWithANotch) {
    // The canvas measures 1920 by 2560 units on this screen, 1.25 per pixel; the safe area of 0.9
    // comes out as 0.93 of that height.
    world.screen() = {1536, 2048, {{0, 0}, {1, 0.9f}}};
    const engine::Object* canvas = Make(R"({"name": "C", "Canvas": {}, "children": [
        {"name": "Safe", "rect": {"anchor": "stretch"}, "SafeAreaAdjust": {}, "TabletResize": {}}]})");
    Frames(1);
    EXPECT_TRUE(
        engine::Near({canvas->Child("Safe")->Need<engine::RectTransform>().Size(), 0}, {1920, 2560 * 0.93f, 0}));
    EXPECT_EQ(canvas->Child("Safe")->LocalScale(), engine::Vec3(0.84f, 0.84f, 1));
}

}  // namespace
