/*
 * Runs the client from launch towards the World scene against an HTTP server and checks what the
 * player sees and what is stored. Each test steers the client with short text scripts and changes
 * its surroundings between launches: the settings the server reads, the stored user file, the
 * server's address, the network, or a second device on the account. The folder and the options
 * outlast a launch, so what one step leaves there is what the next one starts from, and the order
 * of the steps matters.
 */
#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Rewards/QuestManager.h"
#include "engine/services/AccountSignIn.h"
#include "engine/services/StandInDialog.h"
#include "engine/ui/Button.h"
#include "server/GameServer.h"
#include "server/Service.h"
#include "server/SettingsFile.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/support/Journey.h"

namespace {

namespace fs = std::filesystem;
using DataInfo::SetCommonResult;

// Signs in to the player's account on another device, which takes its token from this one.
void SignInElsewhere() {
    engine::Http& http = Data().world().Get<engine::Http>();
    // The first request ties the provider id to the account, and the second signs in with that id.
    // Reversed, the sign-in would find no account for the id and make a new one. Send returns
    // before the answer is in, so the loop turns frames until it is.
    http.Send(Data().AccountRequest(Data().url_accountLink, {{"login_type", 2}, {"provider_id", "elsewhere"}}));
    while (http.IsWaiting()) Data().world().Frame(0);
    // The answer, with the new token in it, is dropped here, so this client goes on holding the
    // token that no longer counts.
    http.Send(Data().SignedRequest(Data().url_insertMember, {{"login_type", 2}, {"provider_id", "elsewhere"}}));
    while (http.IsWaiting()) Data().world().Frame(0);
}

// Pairs each cached file with the time of its last write, so two maps taken at different moments
// are equal when no file was added, removed or written again in between.
std::map<fs::path, fs::file_time_type> CachedFiles(const std::string& dataFolder) {
    std::map<fs::path, fs::file_time_type> files;
    for (const auto& file : fs::directory_iterator(dataFolder + "/cache")) files[file.path()] = file.last_write_time();
    return files;
}

}  // namespace

TEST_F(journey, start_up) {
    const std::string identityFile = folder.path() + "/user";
    Launch();
    Play("until Privacy");
    EXPECT_EQ(Data().gameData(), nullptr);
    EXPECT_EQ(Data().godDict.size(), 13u);

    // A stored account signs in again, with the records of both planets.
    driver.reset();
    // The driver goes first, so that the file is not removed under a running client.
    fs::remove(identityFile);
    // BestScore counts stages from 1, so the last of these twenty scores belongs to stage 20. The
    // pet count is the largest a signed 32-bit integer holds, and has to arrive cut down to
    // kMaxPetCopies.
    LaunchInWorld(R"({"stageBestScore": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 777],
                      "petInven": [{"no": 0, "count": 2147483647}]})");
    EXPECT_EQ(Game().BestScore(20), 777);
    EXPECT_EQ(Game().petInven.at(0).count, RuleBook::kMaxPetCopies) << "the island would never finish placing them";
    // The identity holds the account's token. The comparison is exact: one permission more for the
    // group or for others fails it.
    EXPECT_EQ(fs::status(identityFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const std::string account = Data().playUserId;

    // The two seconds after the notice give a client that wrongly carries on the time to leave
    // Boot.
    folder.Write("settings.json", R"({"Maintenance": true})");
    Launch();
    Play("until txt_noticedetail\n wait 2");
    EXPECT_FALSE(IsShown("BtnUpdate"));
    EXPECT_EQ(world().sceneName(), "Boot");

    // The update button leads to the store of the player's platform.
    folder.Write("settings.json", R"({"RequiredVersion": 22})");
    // Each platform gets a launch of its own, and the single tap must open one address, the store
    // of that platform.
    for (const engine::Platform platform : {engine::Platform::Android, engine::Platform::Ios}) {
        options.platform = platform;
        Launch();
        Play("until txt_updatedetail\n wait 1\n tap BtnUpdate\n wait 0.3");
        const std::string& store = platform == engine::Platform::Ios ? Data().iosLink : Data().androidLink;
        EXPECT_THAT(driver->openedUrls(), testing::ElementsAre(store));
    }
    options.platform = engine::Platform::Desktop;

    // A token that another device has replaced is cleared; the account and the region stay.
    folder.Write("settings.json", "{}");
    // With the maintenance and the required version gone from the settings, the stored account
    // reaches the world again. SignInElsewhere needs that signed-in client, because it links the
    // provider with the client's own token.
    RestartInWorld();
    SignInElsewhere();
    Launch();
    Play("until BeforeLogin");
    EXPECT_FALSE(IsShown("Privacy"));
    EXPECT_EQ(Data().userData().userToken, "");
    EXPECT_EQ(Data().userData().playUserId, account);
    // The region is changed in the stored identity alone. The next launch must read it back and
    // build its addresses from it, which the "/euro/" below shows.
    Data().userData().server = "euro";
    Data().EncryptSaveUserLocal();
    Launch();
    Play("until BeforeLogin");
    EXPECT_THAT(Data().url_insertMember, testing::HasSubstr("/euro/"));

    // A user file that cannot be read sends the player through the first-run screens, but its
    // content is kept under another name.
    folder.Write("user", "not an identity");
    Launch();
    Play("until Privacy\n until BeforeLogin");
    EXPECT_EQ(engine::ReadFile(identityFile + ".unreadable"), "not an identity");

    // An empty one is as good as none, and not worth keeping.
    folder.Write("user", "");
    Launch();
    Play("until Privacy\n until BeforeLogin");
    // The name ending in 2 is the next one free, since the file kept above already has the plain
    // one.
    EXPECT_FALSE(fs::exists(identityFile + ".unreadable2"));
}

TEST_F(journey, failed_start_up) {
    Launch();
    // The Http belongs to the world that Launch makes, so the network can be cut only after it and
    // before the script plays the start.
    world().Get<engine::Http>().SetOffline(true);
    Play("until AlertPanel(Clone)");
    EXPECT_EQ(TextOf("AlertPanel(Clone)"), Localized("alert_internet"));

    // The server's thread reads this while the test changes it, hence the atomic. It is declared
    // before the server so that it outlives the handler, and it points only to string literals,
    // which last as long as the program.
    std::atomic<const char*> reply;
    engine::LocalServer other;
    other->Post("/update/getserverinfo", [&](const httplib::Request&, httplib::Response& out) { out.body = reply; });
    options.serverUrl = "http://" + other.Start() + "/";
    folder.Write("settings.json", R"({"ClientKey": "any"})");
    // An empty body, one that is not JSON, an object of the wrong content and a refusal all end at
    // the same error screen, and the game stays open there.
    for (const char* unusable : {"", "<html>", R"({"is_live": 1})", R"({"success": false, "result_code": "2002"})"}) {
        reply = unusable;
        Launch();
        Play("until UI_Server_Error");
        EXPECT_FALSE(world().HasQuit()) << unusable;
    }
    // This answer can be read, but its balance holds a 0 for ItemSpawnStarPercent. The game quits
    // over it instead of showing the error screen.
    reply = R"({"is_live": "1", "balance": {"ItemSpawnStarPercent": 0}})";
    Launch();
    PlayUntil("the game quits", [&] { return world().HasQuit(); });
}

TEST_F(journey, write_queue) {
    LaunchInWorld();
    std::vector<std::string> events;
    // Queues one purchase and logs its stages. The callbacks run after upgrade has returned, so
    // they copy name, while events lives until the end of the test.
    const auto upgrade = [&](const std::string& name, const std::string& url) {
        // The queue calls this when the write's turn comes and not when it is queued, so a "send"
        // in the log marks the real moment of sending.
        const auto form = [&, name] {
            events.push_back("send " + name);
            return engine::Form{{"expType", "life"}};
        };
        // The price is worked out when the answer arrives, from the level that earlier answers
        // have left. Worked out on queueing, the second upgrade would be booked at the price of
        // the first.
        const auto book = [&, name](const SetCommonResult&) {
            const Stat& life = *Stat::Named("life");
            QuestManager::instance->Count(
                Book().UpgradeStat(life, RuleBook::StatUpgradePrice(Data().expToLeveling(life.Exp(Game())))));
            events.push_back("good " + name);
        };
        QueueWriteWith<SetCommonResult>(url, form,
                                        {.apply = book, .failed = [&, name] { events.push_back("failed " + name); }});
    };
    const std::string url = Data().url_saveDataStatusLevelUp;
    upgrade("first", url);
    upgrade("lost", url + "/nowhere");
    upgrade("second", url);
    upgrade("too dear", url);
    // The scene changes while writes are still queued. They must go out all the same, and their
    // callbacks must still run.
    world().LoadScene("World");
    Settle();
    world().Get<engine::Http>().SetOffline(true);
    // No frame runs between this call and the check, so the failure is reported from within the
    // call. The form is never built, which is why the log has "failed offline" without a "send
    // offline".
    upgrade("offline", url);
    world().Get<engine::Http>().SetOffline(false);
    // Each write has its result before the next is sent, and a failed one does not hold up those
    // behind it.
    EXPECT_THAT(events, testing::ElementsAre("send first", "good first", "send lost", "failed lost", "send second",
                                             "good second", "send too dear", "failed too dear", "failed offline"));
    EXPECT_FALSE(IsShown("UI_Error"));

    RestartInWorld();
    // After the restart the sugar left reflects the two upgrades that were answered; the three
    // that failed have cost nothing.
    EXPECT_EQ(Game().safe_userSugar(), 2000);
    SignInElsewhere();
    upgrade("elsewhere", Data().url_saveDataStatusLevelUp);
    // The notice of the other sign-in closes the game by itself: it still runs 1.5 s after the
    // notice appears and has quit by 2.5 s.
    Play("until UI_Login_Duplicate\n wait 1.5");
    EXPECT_FALSE(world().HasQuit());
    Play("wait 1");
    EXPECT_TRUE(world().HasQuit());
    compareAtEnd = false;
}

// This waits out the real limit of 30 s, during which the driver mostly sleeps.
TEST_F(journey, silent_connection_does_not_stall_the_queue) {
    LaunchInWorld();
    std::atomic<bool> over = false;
    engine::LocalServer silent;
    // Takes the request and holds it without an answer until over is set, so the client sees an
    // open connection on which nothing arrives.
    silent->Post("/", [&](const httplib::Request&, httplib::Response&) { over.wait(false); });
    std::vector<std::string> events;
    QueueWrite<SetCommonResult>("http://" + silent.Start() + "/", {{"n", 1}},
                                {.failed = [&] { events.push_back("dropped"); }});
    QueueWrite<SetCommonResult>(Data().url_tutorialUpdate, {{"tutorial", 27}},
                                {.apply = [&](const auto&) { events.push_back("answered"); }});
    // Sixty seconds leave room for the 30 s limit on the first write and for the answer to the
    // second.
    driver->RunUntil([&] { return events.size() == 2; }, 60);
    // The handler's thread must be released before the server goes out of scope. The value is set
    // before the notification, because a thread that wakes to find it still false goes back to
    // waiting.
    over = true;
    over.notify_all();
    EXPECT_THAT(events, testing::ElementsAre("dropped", "answered"));
}

TEST_F(journey, second_account_in_one_run) {
    LaunchInWorld(
        R"({"stageClear": [1], "stageBestScore": [900], "rewardCompleteMode1": [{"stage": 1, "no": 0, "rewarded": 1}]})");
    // Shows that the first account's reward was loaded at all; without this the checks at the end
    // could pass for nothing.
    ASSERT_TRUE(Data().rewardCompleteMode1Dict[1].at(0).rewarded);
    Settle();
    // The client is not launched again, so whatever the first account left in memory has to give
    // way to the second account's data.
    Data().WipeAccount();
    world().LoadScene("Start");
    GiveConsent();
    Play("tap GuestLogin\n until Skip");
    EXPECT_FALSE(Data().rewardCompleteMode1Dict[1].at(0).rewarded);
    EXPECT_FALSE(Game().IsCleared(1));
    EXPECT_EQ(Game().BestScore(1), 0);
}

TEST_F(journey, unreadable_required_version) {
    LaunchInWorld();
    const std::string account = Data().playUserId;
    // The driver is released before another server opens the same folder, where the stored account
    // is kept.
    driver.reset();
    const server::GameServer host(server::ReadSettings(folder.path()));
    engine::LocalServer other;
    // Stands between the client and the real server for this one request. The path and the
    // signature headers go on as they came, so the real server accepts them, and only appver is
    // changed in the answer. The addresses in it still lead to the real server, so later requests
    // do not pass through here.
    other->Post("/update/getserverinfo", [&](const httplib::Request& in, httplib::Response& out) {
        httplib::Headers signature;
        for (const char* name : {"X-Timestamp", "X-Version", "X-Signature"})
            signature.emplace(name, in.get_header_value(name));
        // Url ends in a slash, which is cut off because httplib::Client takes only the scheme,
        // host and port.
        httplib::Client real(host.Url().substr(0, host.Url().size() - 1));
        engine::Value reply = engine::Value::ParseJson(real.Post(in.path, signature, "", "text/plain")->body, "reply");
        reply.Set("appver", "soon");
        out.body = reply.ToJson();
    });
    options.serverUrl = "http://" + other.Start() + "/";
    Launch();
    // A version that cannot be read asks for no update: the stored account signs in and may start.
    bool updateShown = false;
    PlayUntil("the title offers to start", [&] {
        // Gathered at each check, since a notice that came and went would be missed by a single
        // look at the end.
        updateShown = updateShown || IsShown("txt_updatedetail");
        return IsShown("AfterLogin");
    });
    EXPECT_FALSE(updateShown);
    Play("tap BtnStart\n until-scene World");
    EXPECT_EQ(Data().playUserId, account);
    // Both servers are locals and would be gone before the fixture's driver, so the client is
    // released first.
    driver.reset();
}

TEST_F(journey, first_run) {
    Launch();
    Play("until AgeHandle\n wait 0.5\n tap BtnContinue");
    EXPECT_FALSE(IsShown("PopupPrivacy")) << "no age has been chosen";
    GiveConsent();
    Play("tap btn_server\n wait 0.5");
    EXPECT_THAT(TextOf("America/ping"), testing::EndsWith("ms"));
    Play("tap Europe");

    // The buttons work again after an attempt without a network.
    world().Get<engine::Http>().SetOffline(true);
    Play("tap GuestLogin");
    world().Get<engine::Http>().SetOffline(false);
    Play(R"(
        tap GuestLogin
        until story1
        until story7 80
        until-scene World
        wait 0.1)");
    EXPECT_FALSE(IsShown("UI_Loading"));
    EXPECT_EQ(Data().userData().server, "euro");
    EXPECT_TRUE(Data().LoadGods.at(0).GodObejct);

    // The first run stores one file for each key of the remote content. The second must find them
    // all and write none again, so the times are compared as well as the names.
    const auto cached = CachedFiles(folder.path());
    EXPECT_EQ(cached.size(), world().Get<engine::RemoteContent>().Keys().size());
    const std::string account = Data().playUserId;
    Launch();
    Play("until AfterLogin\n tap BtnStart\n until-scene World");
    EXPECT_EQ(Data().playUserId, account);
    EXPECT_THAT(Data().url_getCurrentTime, testing::HasSubstr("/euro/"));
    EXPECT_EQ(CachedFiles(folder.path()), cached);
}

TEST_F(journey, first_run_with_provider) {
    Launch();
    Play("until AgeHandle\n wait 0.5");
    GiveConsent();
    // Each way of failing shows its own message, and the next turn of the loop proves that the
    // button can be pressed again.
    for (const auto& [button, toast] :
         {std::pair("BtnCancel", "alert_account_faillogin"), {"BtnFail", "alert_error"}}) {
        Play(fmt::format("tap GoogleLogin\n wait 0.5\n tap {}\n wait 0.1", button));
        EXPECT_EQ(TextOf("AlertPanel(Clone)"), Localized(toast));
    }
    const std::string signIn = "tap GoogleLogin\n wait 0.5\n tap Account_maple\n";
    Play(signIn + "until Skip\n tap Skip\n until-scene World");
    EXPECT_EQ(Data().loginType, DataInfo::kGoogleLogin);

    // A banned account is forgotten at the next start, and turned away when it signs in anew.
    Server().Ban(Data().playUserId);
    Launch();
    Play("until AgeHandle\n wait 0.5");
    GiveConsent();
    Play(signIn + "until AgeHandle");
    EXPECT_EQ(TextOf("AlertPanel(Clone)"), Localized("alert_user_ban"));
    // The session with the provider has to end as well, not only the one with the game.
    EXPECT_FALSE(world().Get<engine::AccountSignIn>().IsSignedIn());
}

TEST_F(journey, late_ping_leaves_the_region_alone) {
    Launch();
    Play("until BeforeServerSelect");
    // Both buttons are pressed directly and not through Play, so no frame passes between them and
    // the ping cannot settle the region first. The second of waiting afterwards lets a late answer
    // arrive.
    world().Need("Europe")->Need<engine::Button>().onClick.Invoke();
    world().Need("GuestLogin")->Need<engine::Button>().onClick.Invoke();
    Play("until Skip\n wait 1");
    EXPECT_EQ(Data().userData().server, "euro");
    EXPECT_FALSE(IsShown("BeforeLogin"));
}

TEST_F(journey, cancelled_sign_in_leaves_the_region_to_the_ping) {
    Launch();
    // The addresses can be replaced only once the configuration has filled them in, and it must
    // happen before the regions are pinged.
    PlayUntil("the configuration is read", [] { return DataManager::instance && !Data().apiUrls.asia.empty(); });
    // America and Europe answer late, and with a refusal, so that Asia is the fastest.
    std::atomic<int> asked = 0;
    std::atomic<bool> cancelled = false;
    engine::LocalServer late;
    late->Post(".*", [&](const httplib::Request&, httplib::Response& out) {
        ++asked;
        // Waits up to 150 times 10 ms, or 1.5 s, in short steps so that setting cancelled ends the
        // wait early.
        for (int wait = 0; wait < 150 && !cancelled; ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        out.body = R"({"success": false})";
    });
    Data().apiUrls.naus = Data().apiUrls.euro = "http://" + late.Start() + "/";

    Play("until BeforeServerSelect");
    world().Need("Europe")->Need<engine::Button>().onClick.Invoke();
    world().Need("GoogleLogin")->Need<engine::Button>().onClick.Invoke();
    world().Find<engine::StandInDialog>()->Choose("cancel");
    Play("until AlertPanel(Clone)");
    // The regions are asked one after the other, so the second late one is not asked until the
    // first has answered.
    EXPECT_EQ(asked, 1) << "the ping is still under way";
    cancelled = true;
    PlayUntil("the ping ends", [&] { return asked == 2; });
    Play("wait 0.5");
    // Europe was chosen before the sign-in, but cancelling it hands the choice back to the ping,
    // which finds Asia the fastest.
    EXPECT_EQ(Data().userData().server, "asia");
    EXPECT_EQ(TextOf("AutoServerSelect/Container/btn_server/resion"), "Asia");
}
