/*
 * Tests the shared interface helpers, first as plain functions and then in a running game that
 * shows a gallery of widgets. The interface tests act through short scripts given to Play, which
 * tap, type and wait as a player would, and then look at what is shown. Timing is part of most
 * expectations, so the waits in one test add up from the call that started the effect. Add brings
 * in extra widgets from JSON when the gallery lacks a suitable one.
 */
#include "client/Scripts/Lib/CommonLibrary.h"

#include <climits>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CandyMoveCanvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextInput.h"
#include "tests/support/Journey.h"

namespace {

TEST(CompactNumbers, AreCutToOneDecimal) {
    // Each letter stands for another factor of 1000. Digits are cut and not rounded, since 999999
    // would otherwise read 1000.0a, and numbers below 1000, negative ones included, stay plain.
    const std::pair<int, const char*> cases[] = {{-5, "-5"},       {999, "999"},       {1000, "1.0a"},
                                                 {12345, "12.3a"}, {999999, "999.9a"}, {1000000, "1.0b"},
                                                 {INT_MAX, "2.1c"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(CommonLibrary::FormatNumberABC(number), text);
}

TEST(DailyReset, IsAtTheNextMidnight) {
    using namespace std::chrono;
    const sys_seconds midnight = sys_days(2026y / 3 / 1);
    // Midnight itself belongs to the new day, so a full day remains and not zero.
    EXPECT_EQ(CommonLibrary::GetTimeUntilNextUTCReset(midnight), 24h);
    EXPECT_EQ(CommonLibrary::GetTimeUntilNextUTCReset(midnight - 1s), 1s);
}

// The running game, signed in, on the gallery of widgets.
class Interface : public journey {
protected:
    void SetUp() override {
        LaunchInWorld(R"({"userSugar": 1234567, "tutorial": 27})");
        Settle();
        world().LoadScene("Gallery");
        Play("until-scene Gallery\nwait 0.1");
    }
    // Adds an object, written in JSON, in the middle of the gallery.
    engine::Object* Add(const std::string& json) {
        // Every object gets a template file with its own number, so a second call cannot replace
        // the first. The instance is named after the JSON with "(Clone)" added, which is how the
        // scripts address it.
        folder.Write("added/templates/" + std::to_string(++added_) + ".json", json);
        return world().Instantiate({extra_, std::to_string(added_)}, world().Need("UI_Gallery"));
    }

private:
    engine::Resources extra_{folder.path() + "/added"};
    int added_ = 0;
};

TEST_F(Interface, ASecondToastGetsTheRestOfTheFirstOnesTime) {
    CommonLibrary::instance->AlertCommon("first");
    // A toast lasts two seconds. The second message appears after one second and keeps the clock
    // of the first: it is still there at 1.9 and gone at 2.1. The third finds no toast showing and
    // gets its full time.
    Play("wait 1");
    CommonLibrary::instance->AlertCommon("second");
    Play("wait 0.9");
    EXPECT_EQ(TextOf("AlertPanel(Clone)"), "second");
    Play("wait 0.2");
    EXPECT_FALSE(IsShown("AlertPanel(Clone)"));
    CommonLibrary::instance->AlertCommon("third");
    Play("wait 1.9");
    EXPECT_EQ(TextOf("AlertPanel(Clone)"), "third");
}

TEST_F(Interface, TheTopBarRewritesTheFlaggedCountersAndOpensTheirHelp) {
    EXPECT_EQ(TextOf("txt_mysugar"), "1,234,567");
    // Changing the data leaves the labels alone. The refresh names only the star counter, so the
    // sugar label has to keep its old number although the value is now 1.
    Game().safe_userSugar(1);
    Game().safe_userStar(77);
    CommonLibrary::instance->TopBarRefresh(CommonLibrary::kStar, false);
    Play("wait 0.1");
    EXPECT_EQ(TextOf("txt_mysugar"), "1,234,567");
    EXPECT_EQ(TextOf("txt_mystar"), "77");
    // A tenth of a second after the refresh the counter is still enlarged by its animation.
    EXPECT_GT(world().Need("txt_mystar")->LocalScale().x, 1);
    compareAtEnd = false;

    CommonLibrary::instance->UI_InfoPopUpShow("animationPrefabs", true);
    Play("tap CounterSoul\nuntil UI_Help_Soul 1\nwait 0.4\ntap UI_Help_Soul/BtnClose\nwait 0.3");
    EXPECT_FALSE(IsShown("UI_Help_Soul"));
}

TEST_F(Interface, RewardIconsLandOnTheirCounters) {
    const char* counters[] = {"CounterSugar", "CounterCandy", "CounterStar", "CounterSoul"};
    // Two widths show that the target is worked out from the current screen and not from one fixed
    // layout.
    for (const int width : {540, 720}) {
        world().screen().pixelWidth = width;
        for (int type = 1; type <= 4; ++type) {
            CommonLibrary::instance->AnimationRewarded(type, world().Need("UI_Gallery"), 10);
            Play("wait 0.6");
            const CandyMoveCanvas* icon = world().Find<CandyMoveCanvas>();
            ASSERT_TRUE(icon);
            engine::RectTransform& rect = icon->object().Need<engine::RectTransform>();
            // The icon is placed on its target by hand, so the check does not depend on the moment
            // of arrival. Both centres are compared on the screen, as anchored positions are
            // relative to their own parents.
            rect.SetAnchoredPosition(icon->targetPosition);
            const auto& counter = world().Need(counters[type - 1])->Child("Icon")->Need<engine::RectTransform>();
            EXPECT_LT(engine::Length(rect.ScreenCenter() - counter.ScreenCenter()), 3) << counters[type - 1];
            Play("wait 1.2");
            // The icon has to be gone before the next round, where Find could otherwise return the
            // old one.
            EXPECT_FALSE(world().Find<CandyMoveCanvas>());
        }
    }
}

TEST_F(Interface, AnEasingThatDipsBelowNothingHoldsTheIconAtItsStart) {
    CommonLibrary::instance->AnimationRewarded(2, world().Need("UI_Gallery"), 1);
    Play("wait 0.05");
    CandyMoveCanvas& icon = *world().Find<CandyMoveCanvas>();
    // A curve that stays at -1 would send the icon backwards, away from its target. Progress has
    // to stop at 0, which leaves the icon exactly at its random starting point.
    icon.speedCurve = {{{0, -1}, {1, -1}}};
    Play("wait 0.3");
    EXPECT_EQ(icon.object().Need<engine::RectTransform>().AnchoredPosition(), engine::Vec2(icon.randx, icon.randy));
}

TEST_F(Interface, AServerCheckedButtonNeedsTheServerButNotGameTime) {
    Add(R"({"name": "Open", "rect": {}, "PopupLoad": {"serverCheck": true, "waitTime": 0.2, "popup": "Opened"},
            "children": [{"name": "Opened", "active": false}]})");
    world().Get<engine::Http>().SetOffline(true);
    Play("tap Open(Clone)\nwait 1");
    EXPECT_EQ(TextOf("AlertPanel(Clone)"), Localized("alert_servererror"));
    EXPECT_FALSE(IsShown("Opened"));

    world().Get<engine::Http>().SetOffline(false);
    // Game time stands still from here on, so the popup opens within five seconds only if neither
    // the wait of 0.2 nor the server check depends on it.
    world().time().scale = 0;
    Play("tap Open(Clone)\nuntil Opened 5");
}

TEST_F(Interface, ViewButtonsSwitchGroupsAndLocksFollowTheStage) {
    // Groups count from 0, so viewGroupNum 1 shows B and hides A and WorldA; the button sits on a
    // popup, so Sheet closes too. A lock disappears once all its conditions are met: level 1 is
    // reached, which hides Open, but stage 1 is not cleared, so Locked stays.
    Add(R"({"name": "Views", "ViewManager": {"UI_Group": ["A", "B"], "OBJ_Group": ["WorldA"]}, "children": [
        {"name": "A"}, {"name": "WorldA"}, {"name": "B", "active": false},
        {"name": "Sheet", "children": [{"name": "Go", "rect": {}, "LoadViewGroup": {"viewGroupNum": 1, "IsBtnOnPopup": 1}}]},
        {"name": "Open", "LockSetting": {"isLevel": true, "levelRequire": 1}},
        {"name": "Locked", "LockSetting": {"isLevel": true, "levelRequire": 1, "isStage": true, "stageRequire": 1}}]})");
    Play("tap Sheet/Go\nwait 0.1");
    for (const char* shown : {"B", "Locked"}) EXPECT_TRUE(IsShown(shown)) << shown;
    for (const char* hidden : {"A", "WorldA", "Sheet", "Open"}) EXPECT_FALSE(IsShown(hidden)) << hidden;
}

TEST_F(Interface, TheStageLoaderWaitsFourSeconds) {
    Add(R"({"name": "Go", "rect": {}, "children": [{"name": "Eye"}, {"name": "Planet"}, {"name": "Wait", "active": false}],
            "LoadStage": {"scene_name": "World", "maincamera": "Eye", "planet": "Planet", "loadingObject": "Wait"}})");
    // The scene must change between 3.8 and 4.3 seconds after the tap, with the loading object
    // visible until then.
    Play("tap Go(Clone)\nwait 3.8");
    EXPECT_TRUE(IsShown("Go(Clone)/Wait"));
    Play("until-scene World 0.5");
}

TEST_F(Interface, TypingCountsCharactersAndEndsWithATouchElsewhere) {
    // The field takes eight characters, "süße Trä", and backspace removes the whole last one.
    // Counting bytes would stop earlier, since each of these accented letters takes two in UTF-8.
    // The tap elsewhere ends the input, so the x is not added.
    Play("tap Input\ntype süße Träume\nkey backspace\ntap SwitchOn\ntype x");
    EXPECT_EQ(world().Need("Input")->Need<engine::TextInput>().text, "süße Tr");
}

TEST_F(Interface, TheWholeGalleryTakesAHandfulOfDraws) { EXPECT_LE(Play("stats").At("drawCalls").AsInt(), 10); }

}  // namespace
