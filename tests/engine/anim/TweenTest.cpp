/*
 * Runs tweens for set times and checks where their objects stand, covering loops, control by id,
 * closed paths and the loss of a target. Handles and flags show whether a tween has ended.
 */
#include "engine/anim/Tween.h"

#include "tests/engine/TestWorld.h"

namespace engine {
namespace {

using Tweening = WorldTest;

TEST_F(Tweening, LoopsGoBackOrAddUp) {
    Object *bob = world.CreateObject("bob"), *turn = world.CreateObject("turn");
    bool complete = false;
    TweenLocalMove(*bob, {0, 4, 0}, 1).Loops(3, LoopType::Yoyo).OnComplete([&] { complete = true; });
    TweenLocalRotate(*turn, {0, 30, 0}, 1).Eased(Ease::Linear).Loops(Tween::kForever, LoopType::Incremental);
    Wait(1.5f);
    // Half way through the way back the height is 3 and not 2, because the default ease is not
    // linear. The third pass goes up again, so the tween ends at 4.
    EXPECT_TRUE(Near(bob->Position(), {0, 3, 0}));
    EXPECT_FALSE(complete);
    Wait(1.5f);
    EXPECT_EQ(bob->Position(), Vec3(0, 4, 0));
    EXPECT_TRUE(complete);
    // Each incremental loop adds its 30 degrees to the last, so three give 90.
    EXPECT_NEAR(EulerAngles(turn->Rotation()).y, 90, 0.01);
}

TEST_F(Tweening, IdsPlayRestartAndKill) {
    Object* door = Make(R"({"name":"door","TweenAnimation":{"id":"Open","by":[2,0,0],"delay":1,"ease":"linear"}})");
    Tweens& tweens = world.Get<Tweens>();
    Wait(3);
    EXPECT_EQ(door->Position().x, 0);
    tweens.Play("Open");
    Wait(3);
    EXPECT_EQ(door->Position().x, 2);
    tweens.Restart("Open");
    // Restarting returns the door to its start and repeats the delay of 1 s. The other half second
    // covers half the way, x = 1, where Kill leaves it.
    Wait(1.5f);
    tweens.Kill("Open");
    Wait(1);
    EXPECT_NEAR(door->Position().x, 1, 0.01);
}

TEST_F(Tweening, APathComesHomeAndATweenEndsWithItsTarget) {
    Object *rider = world.CreateObject("rider"), *doomed = world.CreateObject("doomed");
    TweenClosedPath(*rider, {{0, 0, -4}, {8, 0, -4}}, 2, 0.1f).Eased(Ease::Linear);
    // The handle must turn false once the target is destroyed, long before the 5 s are over.
    const Handle<Tween> orphan = &TweenMove(*doomed, {1, 1, 1}, 5);
    doomed->Destroy();
    Wait(1);
    EXPECT_GT(rider->Position().x, 5);
    Wait(1);
    EXPECT_TRUE(Near(rider->Position(), Vec3{0}));
    EXPECT_FALSE(orphan);
}

}  // namespace
}  // namespace engine
