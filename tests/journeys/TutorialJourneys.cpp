/*
 * Plays the tutorial to its end by reacting to what is on screen, and then again under harder
 * conditions. Pupil chooses one move at a time from the current scene, the tutorial step and the
 * finger, and Reach repeats such moves until a step is reached. It acts only through the play
 * function it is given, so each test passes in the fixture's Play.
 */
#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/gameManager.h"
#include "client/Scripts/Tutorial/FingerClickEffect.h"
#include "client/Scripts/Tutorial/TutorialManager.h"
#include "tests/support/Journey.h"

namespace {

constexpr int kLastLessonInStage = 7, kFreePlay = 20, kGodInStage = 25, kEnd = 27;

// A new player who presses what the finger points at, and otherwise flies the next stage.
class Pupil {
public:
    explicit Pupil(std::function<void(const std::string&)> play) : play_(std::move(play)) {}

    void Move() const {
        engine::World& world = Data().world();
        const int step = Game().tutorial;
        if (const FingerClickEffect* finger = world.Find<FingerClickEffect>()) {
            play_("wait 0.4");
            // The finger is drawn at an offset from its target, so the offset is taken away to get
            // the point to press.
            const engine::Vec2 at = engine::Vec2(finger->object().Position()) - finger->offset;
            play_(fmt::format("touch down {0} {1}\n touch up {0} {1}", at.x, at.y));
            // A press at the finger must move the tutorial on; one that changes nothing would be
            // repeated until Reach gave up.
            EXPECT_GT(Game().tutorial, step);
        } else if (world.sceneName() == "Stage" && step > kLastLessonInStage && step < kGodInStage) {
            // Steps 8 to 24 leave a stage to the autopilot. Up to step 7 the stage itself holds
            // lessons, so Move waits there for the finger.
            play_("autoplay\n until BtnHome\n wait 4\n tap BtnHome\n until-scene World");
        } else if (world.sceneName() == "World" && (step == kFreePlay || step == kGodInStage)) {
            // At steps 20 and 25 the player starts a stage unaided. Cleared stages are passed over
            // first, so that the flight is always a new one.
            play_("wait 2.2");
            while (Game().IsCleared(Data().curstage)) play_("tap StageSelect/btnNext\n wait 2.2");
            play_("tap PlayStage\n wait 0.5\n tap BtnPlay\n until-scene Stage\n until countgo");
        } else {
            play_("wait 0.1");
        }
    }

    // False when the tutorial has stalled.
    bool Reach(int step) const {
        // Bounds the moves, as a stalled tutorial would otherwise loop forever. The result is also
        // false when the tutorial is already beyond the step.
        constexpr int kPatience = 600;
        for (int moves = 0; Game().tutorial < step && moves < kPatience; ++moves) Move();
        return Game().tutorial == step;
    }

private:
    std::function<void(const std::string&)> play_;
};

}  // namespace

TEST_F(journey, tutorial) {
    Launch();
    GiveConsent();
    Play("tap GuestLogin\n until Skip\n wait 1\n tap Skip\n until-scene World");
    ASSERT_TRUE(Pupil([&](const std::string& commands) { Play(commands); }).Reach(kEnd)) << Game().tutorial;
    EXPECT_GT(Game().safe_userHpLevelExp(), 0);
    EXPECT_TRUE(Data().rewardCompleteMode1Dict[1].at(0).rewarded);
    EXPECT_TRUE(FindRow(Game().skillInven, 100));
    EXPECT_TRUE(Game().petInven.at(0).equip);
    EXPECT_TRUE(Game().safe_godInven().at(0).equip);
    RestartInWorld();
    Play("wait 4");
    EXPECT_EQ(Game().tutorial, kEnd);
    EXPECT_FALSE(IsShown("TutorialVeil"));
}

TEST_F(journey, tutorial_with_a_restart_at_each_step) {
    LaunchInWorld(R"({"tutorial": 0})");
    const Pupil pupil([&](const std::string& commands) { Play(commands); });
    for (int step = 1; step <= kEnd; ++step) {
        // A restart may go on from the next lesson.
        if (Game().tutorial >= step) continue;
        ASSERT_TRUE(pupil.Reach(step)) << "stalled at " << Game().tutorial << " on the way to " << step;
        RestartInWorld();
    }
    EXPECT_EQ(Game().tutorial, kEnd);
}

TEST_F(journey, tutorial_without_sugar_or_anything_left_to_press) {
    // With no sugar, and the skill and pet already owned, the lessons cannot count on a purchase
    // to move them on.
    LaunchInWorld(R"({"tutorial": 8, "userSugar": 0, "stageClear": [1], "stageBestScore": [40],
                      "skillInven": [{"no": 100}], "petInven": [{"no": 0, "equip": true}]})");
    const Pupil pupil([&](const std::string& commands) { Play(commands); });
    ASSERT_TRUE(pupil.Reach(13));
    Play("wait 0.6");
    EXPECT_FALSE(IsShown("TutorialVeil")) << "the shop covers the way back";
    Play("tap UI_Shop_Cube/BtnClose\n until TutorialVeil 1");
    EXPECT_TRUE(pupil.Reach(kFreePlay)) << Game().tutorial;
}

TEST_F(journey, tutorial_after_a_failed_stage) {
    LaunchInWorld(R"({"tutorial": 0})");
    const Pupil pupil([&](const std::string& commands) { Play(commands); });
    ASSERT_TRUE(pupil.Reach(5));
    Play("until TutorialVeil 1");
    // Losing the stage in the middle of its lessons puts the tutorial back to step 0.
    Stage().minusLife(1000);
    Play("until BtnHome\n wait 4\n tap BtnHome\n until-scene World\n until TutorialVeil 1");
    EXPECT_EQ(Game().tutorial, 0);
}
