/*
 * Drives the lobby by driver commands and looks for state that outlives its moment: late replies,
 * failed requests, leftover models, a tutorial's gating and popup sizes. The tests switch the
 * network off and on around single taps to make a request fail at a chosen point. Where the server
 * must have kept a result, the game is restarted and the value read again.
 */
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lobby/LobbyManager.h"
#include "client/Scripts/Stage/gameManager.h"
#include "client/Scripts/Tutorial/TutorialManager.h"
#include "client/Scripts/Tutorial/TutorialPoint.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/Journey.h"

TEST_F(journey, lobby) {
    LaunchInWorld(R"({"tutorial": 27, "curstage": 9, "stageClear": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
                      "stageBestScore": [0, 0, 0, 0, 0, 0, 0, 0, 0, 5000], "questDailyInven": [{"no": 1, "count": 3}]})");
    EXPECT_TRUE(IsShown("btn_quest/img_exclamationmark")) << "a quest stands at exactly its goal";
    // A wait of 2.1 seconds outlasts one turn of the planet; without it the next tap would be
    // ignored.
    Play("tap btnPrev\n wait 2.1\n tap btnNext\n wait 2.1\n tap btnNext\n wait 0.1");
    EXPECT_EQ(TextOf("txt_stage_level"), "1-10") << "no step while the planet turns, and none beyond its last stage";

    // A claim is credited to its own stage, although the popup has been rebuilt for another before the reply.
    Play("tap PlayStage\n wait 0.5");
    world().Get<engine::Http>().SetOffline(true);
    Play("tap btn_avail");
    world().Get<engine::Http>().SetOffline(false);
    engine::PointerEvent press;
    // The handlers are called directly, not by a driver command, so that the world takes no step
    // between this press and the rebuilding of the popup for stage 9. The reply can then come only
    // after the popup has changed.
    for (const auto& handler : world().Need("btn_avail")->GetAllInChildren<engine::PressHandler>())
        handler->OnPointerDown(press);
    Data().curstage = 9;
    world().Find<LobbyManager>()->BtnPlayStage();
    Settle();
    // Exactly one entry, for stage 10: the claim dropped while offline left none, and the second
    // was not booked on stage 9. The candy below would show a double payment in the same way.
    EXPECT_THAT(Game().rewardCompleteMode1, testing::ElementsAre(DataInfo::StageRewarded{10, 0, 1}));
    EXPECT_EQ(Game().safe_userCandy(), Data().ScoreLadder(10)[0].candy);

    // Neither a level that cannot be fetched nor a move that fails leaves the loading popup up.
    world().Get<engine::Http>().SetOffline(true);
    Play("tap BtnPlay\n wait 0.2");
    EXPECT_EQ(TextOf("AlertPanel(Clone)"), Localized("alert_stage_load"));
    Play("tap RewardPopup/BtnClose\n wait 0.3\n tap BtnNextPlanet\n wait 2.2");
    EXPECT_FALSE(IsShown("UI_Loading"));
    world().Get<engine::Http>().SetOffline(false);

    // The move is answered while another screen, pressed a moment earlier, is shown.
    Play("tap btn_skill\n tap BtnNextPlanet\n wait 2.5\n tap BtnBack\n until Planets/P2");
    EXPECT_FALSE(IsShown("UI_Loading"));
    RestartInWorld();
    EXPECT_EQ(TextOf("txt_stage_level"), "2-1");
    // Ten stages are cleared, which opens 2-1 but not the stage after it, so the popup explains
    // this in place of a play button.
    Play("wait 2.1\n tap btnNext\n tap PlayStage\n until txt_disable_enter");
    EXPECT_FALSE(IsShown("BtnPlay"));
}

TEST_F(journey, lobby_keeps_no_stale_models) {
    LaunchInWorld(R"({"stageClear": [1]})");
    EnterStage();
    Play("tap BtnPause\n tap BtnLeave\n until-scene World\n wait 0.2");
    // Two round trips, because a model that is added on each return and not replaced would leave
    // more than one child.
    for (int visit = 0; visit < 2; ++visit) Play("tap btn_skill\n wait 0.6\n tap Screen/BtnBack\n wait 0.6");
    EXPECT_EQ(world().Find<LobbyManager>()->PlayerParent->children().size(), 1u);

    // Stage 2 cannot be fetched once stage 1 has been let go, so stage 1 must be loaded anew.
    std::filesystem::remove_all(folder.path() + "/cache");
    Play("wait 2.1\n tap btnNext\n tap PlayStage\n wait 0.5");
    world().Get<engine::Http>().SetOffline(true);
    Play("tap BtnPlay\n until AlertPanel(Clone)");
    EXPECT_FALSE(Data().LoadLevels);
    world().Get<engine::Http>().SetOffline(false);
    Play("tap RewardPopup/BtnClose\n wait 2.1\n tap btnPrev");
    EnterStage();
    EXPECT_EQ(Stage().LevelClone->name(), "Level1(Clone)");
}

TEST_F(journey, tutorial_overlay) {
    LaunchInWorld(R"({"tutorial": 27})");
    engine::Object* button = world().Need("btnPrev");
    int clicks = 0;
    button->Need<engine::Button>().onClick.Add([&] { ++clicks; });
    Game().tutorial = 25;
    // Two anchors of one step show it twice over, which must not make the gating permanent.
    world().Need("btnNext")->Add<TutorialPoint>().tutorialIds = {25};
    button->Add<TutorialPoint>().tutorialIds = {25};
    Play("until TutorialVeil");
    // Execute hands back the answer for inspection, since a refusal is what is wanted here: the
    // step must block controls other than its own.
    EXPECT_FALSE(driver->Execute("tap btn_mail")["ok"].AsBool());

    Play("tap btnPrev\n wait 0.1");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Game().tutorial, 26);
    EXPECT_FALSE(TutorialManager::instance->isActiveTutorial);
    // The canvas must accept touches again once the step is over, though two anchors had asked for
    // the gating.
    EXPECT_TRUE(world().Need("UI_Lobby")->Need<engine::CanvasGroup>().takesTouches);

    RestartInWorld();
    EXPECT_EQ(Game().tutorial, 26) << "the step was uploaded";
}

TEST_F(journey, popups_shrink_on_a_tablet) {
    // The game is launched anew for each width, as the width is set in the options beforehand.
    for (const auto& [width, scale] : {std::pair(540, 1.0f), {720, 0.84f}}) {
        options.width = width;
        LaunchInWorld(R"({"tutorial": 27})");
        Play("tap btn_settings\n wait 0.5");
        EXPECT_EQ(world().Need("UI_Lobby/Popups")->LocalScale(), engine::Vec3(scale, scale, 1)) << width;
        Play("tap SettingsPopup/BtnClose\n wait 0.3");
        EXPECT_FALSE(IsShown("SettingsPopup")) << width;
    }
}

TEST_F(journey, screenshot_key) {
    const auto shots = [&] {
        int count = 0;
        for (const auto& file : std::filesystem::directory_iterator(folder.path()))
            count += file.path().filename().string().starts_with("screen_540x960_");
        return count;
    };
    LaunchInWorld(R"({"tutorial": 27, "stageClear": [1]})");
    Play("key k\n wait 0.1");
    EXPECT_EQ(shots(), 1);

    // A "k" in a name is only a letter.
    Play("clock 2\n tap btn_character\n wait 0.6\n tap BtnRename\n wait 0.6\n tap Input_username\n key k\n wait 0.1");
    // The focused text field takes the key, so the count stays at one. The popup has to be closed
    // before the key works as a shortcut again.
    EXPECT_EQ(shots(), 1);

    Play("tap popup_NameChange/BtnClose\n wait 0.3\n tap Screen/BtnBack\n wait 0.6");
    EnterStage();
    Play("key k\n wait 0.1");
    EXPECT_EQ(shots(), 2);
}
