/*
 * Takes a player through the character screen, wardrobe, skills, settings and account handling,
 * and compares what the screens show with the data and with play on a stage. Small helpers build
 * script text, which Play then runs, and Settle follows where a server reply has to arrive before
 * the check. The first journey is one long chain whose later parts rely on earlier ones: the
 * second device looks for the name and costume chosen on the first. The others cover refused
 * names, failed transfers and the level badge.
 */
#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lobby/CostumePreview.h"
#include "client/Scripts/Stage/Player/CharacterMove.h"
#include "client/Scripts/Stage/Player/movementJoystick.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/services/AccountSignIn.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "server/GameServer.h"
#include "server/SettingsFile.h"
#include "tests/support/Journey.h"

namespace {

constexpr const char* kToast = "AlertPanel(Clone)";
constexpr const char* kWellOff = R"({"tutorial": 27, "userSugar": 20000, "userCandy": 300, "userExp": 7400})";

// Returns script text and plays nothing. The closing newline lets further commands be joined on.
std::string Open(const char* button) { return fmt::format("tap {}\n wait 0.6\n", button); }
std::string BackToLobby() { return Open("Screen/BtnBack"); }

// Replaces the name in the open popup and confirms it.
std::string Rename(const std::string& name) {
    // Clears the field when Rename is called, not when the script plays. The popup must therefore
    // be open already, which is why callers open it in a Play of its own.
    Data().world().Need("Input_username")->Need<engine::TextInput>().text.clear();
    return fmt::format("tap Input_username\n type \"{}\"\n tap BtnChange", name);
}

// Passes through both confirmation popups. The text has no closing newline, so whatever is joined
// on has to begin with one.
std::string DeleteAccount() {
    return Open("BtnDeleteAccount") + Open("DeleteConfirmPopup1/BtnDelete") + "tap DeleteConfirmPopup2/BtnDelete";
}

std::string PreviewedModel() { return Data().world().Need("WardrobeWorld/PlayerParent")->children().at(0)->name(); }

}  // namespace

TEST_F(journey, character) {
    LaunchInWorld(kWellOff);
    Play("wait 0.2\n" + Open("btn_character"));
    // Holds the values the character screen shows, to be compared with what the stage really uses.
    std::map<std::string, float> raised;
    for (const std::string stat : {"life", "speed", "booster"}) {
        const float before = std::stof(TextOf("txt_" + stat));
        Play("tap BtnCharge_" + stat);
        Settle();
        EXPECT_EQ(TextOf("txt_level_" + stat), "Lv. 2");
        EXPECT_EQ(TextOf("txt_cost_" + stat), "2000");
        raised[stat] = std::stof(TextOf("txt_" + stat));
        EXPECT_GT(raised[stat], before);
    }
    // Three upgrades at 1000 each, from 20000.
    EXPECT_EQ(TextOf("txt_mysugar"), "17,000");
    Play("until FallingCube(Clone) 1\n until Sparkle(Clone) 2");

    Play(Open("BtnRename"));
    Play(Rename("Sprinkle7"));
    Settle();
    EXPECT_FALSE(IsShown("popup_NameChange"));
    EXPECT_EQ(TextOf("txt_myname"), "Sprinkle7");

    Play(BackToLobby() + Open("PlayStage") + "tap BtnPlay\n until-scene Stage\n until countgo");
    EXPECT_EQ(Stage().life_total, raised["life"]);
    const engine::Vec2 pad = world().Find<movementJoystick>()->object().Need<engine::RectTransform>().ScreenCenter();
    // Pushes the stick straight up and leaves the finger down, so that Speed is read while the
    // character is being steered.
    Play(fmt::format("touch down {0} {1}\n touch move {0} {2}\n wait 0.1", pad.x, pad.y, pad.y + 200));
    EXPECT_FLOAT_EQ(world().Find<CharacterMove>()->Speed, raised["speed"]);
    Play(fmt::format("touch up {} {}", pad.x, pad.y));
    Stage().boosterGage = 100;
    Stage().useBooster();
    const double boostedAt = world().time().now;
    PlayUntil("the booster ends", [] { return Stage().isBoosterOn == 0; });
    // The tolerance leaves room for the frames on which the booster starts and ends.
    EXPECT_NEAR(world().time().now - boostedAt, raised["booster"], 0.05);
    Play(Open("BtnPause") + "tap BtnLeave\n until-scene World\n wait 0.2");

    // The first row is costume 1. Looking at a costume does not put it on.
    Play(Open("btn_wardrobe") + Open("Thumb2(Clone)"));
    EXPECT_EQ(PreviewedModel(), "Costume2(Clone)");
    Play("tap Row(Clone)/BtnPurchase\n until BtnSummon");
    // The costume cost 80 of the 300 candy. Buying it does not put it on, so costume 0 is still
    // worn.
    EXPECT_EQ(TextOf("txt_mycandy"), "220");
    EXPECT_EQ(WornCostume(), 0);
    Play("tap BtnSummon\n until BtnUnSummon\n wait 0.1");
    EXPECT_EQ(PreviewedModel(), "Costume1(Clone)");
    Play("tap BtnUnSummon\n until BtnSummon\n wait 0.1");
    EXPECT_EQ(PreviewedModel(), "Costume0(Clone)");
    // Stays on from here, because the second device has to find costume 1 worn.
    Play("tap BtnSummon\n until BtnUnSummon");

    // Skill 101 cannot be bought yet and brings only the alert; bought in order from 100, all five
    // go through.
    Play(BackToLobby() + Open("btn_skill") + Open("Skill101/BtnPurchase"));
    EXPECT_EQ(TextOf(kToast), Localized("alert_skillupgrade"));
    for (int no = 100; no <= 104; ++no) Play(fmt::format("tap Skill{0}/BtnPurchase\n until Skill{0}/Owned", no));
    EXPECT_EQ(TextOf("txt_mysugar"), "6,400");

    // A tap lands in the middle of a slider, hence the 0.5 expected after the restart. The toggles
    // go from on to off.
    Play(BackToLobby() + Open("btn_settings") +
         "tap MusicSlider\n tap SoundSlider\n tap VeilToggle\n tap DamageToggle");
    Play(Open("BtnLanguage") + "tap BtnDE");
    EXPECT_EQ(TextOf("SettingsPopup/txt_title"), "Einstellungen");
    RestartInWorld();
    Play("wait 0.2\n" + Open("btn_settings"));
    EXPECT_EQ(TextOf("SettingsPopup/txt_title"), "Einstellungen");
    for (const char* name : {"MusicSlider", "SoundSlider"}) {
        EXPECT_NEAR(world().Need(name)->Need<engine::Slider>().value, 0.5f, 0.01f) << name;
    }
    for (const char* name : {"VeilToggle", "DamageToggle"})
        EXPECT_FALSE(world().Need(name)->Need<engine::Toggle>().isOn);

    Play(Open("BtnLinkGoogle") + "tap Account_maple\n until AfterAccountLink");
    EXPECT_EQ(Data().loginType, DataInfo::kGoogleLogin);
    const std::string account = Data().playUserId;

    // A second device, whose server is the first one's.
    driver.reset();
    // The first client is closed by now, so this server can work on its folder and hand the same
    // player data to the second device.
    const server::ServerSettings settings = server::ReadSettings(folder.path());
    const server::GameServer sharedServer(settings);
    const engine::TempFolder second;
    // The second device has to present the client key that the shared server was set up with.
    second.Write("settings.json", fmt::format(R"({{"ClientKey": "{}"}})", settings.clientKey));
    options.dataDirectory = second.path();
    options.serverUrl = sharedServer.Url();
    const auto signInWithProvider = [&] {
        GiveConsent();
        Play(Open("GoogleLogin") + "tap Account_maple\n until Skip\n wait 1\n tap Skip\n until-scene World\n wait 0.2");
    };
    Launch();
    signInWithProvider();
    EXPECT_EQ(Data().playUserId, account);
    EXPECT_EQ(Data().gameUserName, "Sprinkle7");
    EXPECT_EQ(WornCostume(), 1);

    // Deleting signs out, and the same provider account then begins with nothing.
    Play(Open("btn_settings") + DeleteAccount() + "\n until-scene Start");
    EXPECT_FALSE(world().Get<engine::AccountSignIn>().IsSignedIn());
    EXPECT_EQ(Data().resumUserdata().playUserId, "");
    signInWithProvider();
    EXPECT_NE(Data().playUserId, account);
    EXPECT_NE(Data().gameUserName, "Sprinkle7");
    // The new account is measured against starter data instead of fixed numbers, so the check
    // holds when the starting amounts change.
    const DataInfo::GameData starter = Ledger::StarterData(Data());
    EXPECT_EQ(Game().safe_userSugar(), starter.safe_userSugar());
    EXPECT_EQ(Game().safe_userHpLevelExp(), 0);
    EXPECT_EQ(Game().clothInven.size(), starter.clothInven.size());
    EXPECT_EQ(Game().skillInven.size(), starter.skillInven.size());
    EXPECT_EQ(TextOf("txt_level_exp"), "Lv. 1");
    // Closes the client while the server and folder it uses still exist. Both are locals and would
    // otherwise be gone before it.
    driver.reset();
}

TEST_F(journey, refused_names) {
    LaunchInWorld(kWellOff);
    Play("wait 0.2\n" + Open("btn_character") + Open("BtnRename"));
    // "a_" is also too short but gets the alert for bad characters, so characters are checked
    // before length. Two letters are too few and 17 too many. The popup stays open after a
    // refusal, so the next name goes straight in.
    const std::pair<const char*, const char*> refusals[] = {
        {"a_", "chg_username1"},
        {"süß", "chg_username1"},
        {"", "chg_username2"},
        {"ab", "chg_username2"},
        {"abcdefghijklmnopq", "chg_username3"},
        {"TheAdmin", "chg_username_limitword"},
    };
    for (const auto& [name, key] : refusals) {
        Play(Rename(name));
        Settle();
        EXPECT_EQ(TextOf("txt_usernamealert"), Localized(key)) << name;
    }
    // Sixteen letters are the longest name that passes. This success closes the popup, and it has
    // to be opened again.
    Play(Rename("abcdefghijklmnop"));
    Settle();
    Play(Open("BtnRename"));
    Play(Rename("abc"));
    Settle();
    // "abc" is long enough, so what refuses it is the name change just made.
    EXPECT_EQ(TextOf("txt_usernamealert"), Localized("chg_username_limitdate"));
    EXPECT_EQ(Data().resumUserdata().gameUserName, "abcdefghijklmnop");
}

TEST_F(journey, failed_link_and_deletion) {
    LaunchInWorld(kWellOff);
    // Kept to show at the end that neither failure touched the stored identity.
    const std::optional<std::string> identity = engine::ReadFile(folder.path() + "/user");
    Play("wait 0.2\n" + Open("btn_settings") + Open("BtnLinkGoogle") + Open("BtnCancel"));
    EXPECT_EQ(TextOf(kToast), Localized("alert_account_faillogin"));

    // Nothing listens there, so both transfers fail.
    Data().url_accountLink = Data().url_accountDelete = "http://127.0.0.1:1/";
    Play("wait 2\n" + Open("BtnLinkGoogle") + fmt::format("tap Account_maple\n until {}", kToast));
    EXPECT_EQ(TextOf(kToast), Localized("alert_error"));
    // Both failures show the same words, so the wait has to outlast the first toast, or until
    // would be met by the old one.
    Play("wait 2.1\n" + DeleteAccount() + fmt::format("\n until {}", kToast));
    EXPECT_EQ(TextOf(kToast), Localized("alert_error"));
    EXPECT_TRUE(IsShown("BeforeAccountLink"));
    EXPECT_EQ(engine::ReadFile(folder.path() + "/user"), identity);
}

TEST_F(journey, level_badge) {
    LaunchInWorld(kWellOff);
    const std::vector<int> thresholds = Data().expForLevelUp;
    const struct {
        int level;
        const char* label;
        std::vector<const char*> shown;
    } cases[] = {
        {9, "Lv. 9", {"Tier/icon1", "levelIconPrev/icon1", "levelIconNext/icon2"}},
        {49, "Lv. 49", {"Tier/icon5", "levelIconPrev/icon5", "levelIconNext/icon6"}},
        {60, "MAX", {"Tier/icon6", "infoType2"}},
    };
    // The levels below are set in memory without telling the server, so the comparison at the end
    // is switched off.
    compareAtEnd = false;
    for (const auto& each : cases) {
        // The list counts from level 1 at index 0, so level 9 begins at the value at index 8.
        Game().safe_userExp(thresholds.at(each.level - 1));
        // Loading the scene again makes the badge read the new experience.
        world().LoadScene("World");
        Play("wait 0.2\n" + Open("LevelBadge"));
        EXPECT_EQ(TextOf("txt_level_exp"), each.label);
        for (const char* path : each.shown) EXPECT_TRUE(IsShown(path)) << each.level << ": " << path;
    }
}
