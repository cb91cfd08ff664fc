/*
 * Follows a new player through the first stage and through the ways in which a run can end. The
 * first journey plays it for real and tracks sugar and candy from the result screen through the
 * video bonus and the star reward to a restart. The second forces each ending by setting the
 * clock, the life or the player's position, and returns to the world after each one.
 */
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/core/Format.h"
#include "tests/support/Journey.h"

namespace {

TEST_F(journey, first_stage) {
    LaunchInWorld(R"({"tutorial": 27})");
    const int sugar = Game().safe_userSugar();
    EnterStage();
    const engine::Value run = Play("autoplay");
    ASSERT_TRUE(run["cleared"].AsBool());
    const int score = run["score"].AsInt(), cubes = Stage().getAddSugar();
    ASSERT_GE(cubes, 100) << "the video bonus needs that many";

    Play("wait 3");
    Settle();
    EXPECT_EQ(TextOf("txt_score"), engine::FormatGrouped(score));
    EXPECT_TRUE(IsShown("newbest") && IsShown("star2"));
    // The autoplay's score isn't fixed, so the third star is checked against its threshold of 1500
    // either way.
    EXPECT_EQ(IsShown("star3"), score >= 1500);
    const int afterReport = Game().safe_userSugar();
    EXPECT_EQ(TextOf("txt_cubesugar"), std::to_string(afterReport - sugar));
    Play("tap BtnAdver\nuntil RewardedVideo(Clone)\nwait 7");
    Settle();
    // The video pays the run's cubes a second time: with 130 collected, the sugar rises by another
    // 130.
    EXPECT_EQ(Game().safe_userSugar(), afterReport + cubes);
    EXPECT_FALSE(IsShown("BtnAdver"));

    const int candy = Game().safe_userCandy();
    Play("tap BtnHome\nuntil-scene World\nwait 0.5\ntap PlayStage\nwait 0.5\ntap btn_avail");
    Settle();
    const int claimed = Game().safe_userCandy();
    EXPECT_GT(claimed, candy);

    // After the restart the figures come from what was saved and no longer from the client's
    // memory.
    RestartInWorld();
    EXPECT_TRUE(Game().IsCleared(1));
    EXPECT_EQ(Game().BestScore(1), score);
    EXPECT_EQ(Game().safe_userCandy(), claimed);
    Play("tap PlayStage\nuntil btn_rewarded");
}

TEST_F(journey, stage_endings) {
    LaunchInWorld(R"({"tutorial": 27})");
    // Waiting 1.5 after the banner gives a second ending time to show itself wrongly. It finishes
    // in the world, ready for the next EnterStage.
    const auto expectOnly = [&](const std::string& banner) {
        Play("until " + banner + "\nwait 1.5");
        for (const char* other : {"stageclear", "stagefail", "timeover"})
            EXPECT_EQ(IsShown(other), other == banner) << other;
        Play("until UI_GameOverScore\nwait 0.5");
        Settle();
        EXPECT_FALSE(Game().IsCleared(1));
        EXPECT_EQ(TextOf("txt_score"), engine::FormatGrouped(Stage().getScore()));
        EXPECT_EQ(TextOf("txt_bestscore_ingame"), engine::FormatGrouped(Game().BestScore(1)));
        Play("tap BtnHome\nuntil-scene World");
    };
    const auto flyIntoGoal = [&] {
        Stage().player->SetPosition(world().FindWithTag("StageClearZone")->Position() + engine::kUp);
    };

    EnterStage();
    Stage().m_TotalSeconds = 3;
    Play("until timeover");
    flyIntoGoal();
    expectOnly("timeover");

    // Neither the goal nor the clock changes the ending of one who is already dying.
    EnterStage();
    Stage().minusLife(1000);
    // The clock would run out while the player is dying, and the goal is touched with about 0.6
    // left, so both rivals of the failure get their chance.
    Stage().m_TotalSeconds = 0.8f;
    Play("wait 0.2");
    flyIntoGoal();
    ASSERT_EQ(Stage().getScore(), 0) << "the score that printed as nothing";
    expectOnly("stagefail");

    EnterStage();
    Play("tap BtnPause");
    const float frozen = Stage().getTotalSeconds();
    Play("wait 1");
    EXPECT_EQ(Stage().getTotalSeconds(), frozen);
    Play("tap BtnResume\nwait 1");
    EXPECT_LT(Stage().getTotalSeconds(), frozen - 0.9f);
    Play("tap BtnPause\ntap BtnLeave\nuntil-scene World");
    // The pause stops time, so leaving from it has to set the scale back or the world would stand
    // still.
    EXPECT_EQ(world().time().scale, 1);

    // The report is that of its own run, although the player has moved on before it is answered.
    EnterStage();
    flyIntoGoal();
    Play("until UI_GameOverScore");
    driver->Frame();
    world().LoadScene("World");
    // Changed before the reply is handled: a client that read curstage only then would mark stage
    // 2 as cleared.
    Data().curstage = 2;
    Settle();
    EXPECT_TRUE(Game().IsCleared(1));
    EXPECT_FALSE(Game().IsCleared(2));
}

}  // namespace
