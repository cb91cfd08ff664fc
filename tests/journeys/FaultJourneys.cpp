/*
 * Breaks the game's requests and its process, and checks that the player's wealth stays right. The
 * first two journeys set up a save, end the game and start it again against a server of their own,
 * with a FaultyProxy in between that spoils one chosen request per round. One compares wealth
 * before the fault, after it and after a restart; the other presses a button again once its write
 * has failed. The last journey kills the whole program in the middle of trades and reads what was
 * saved.
 */
#include <fmt/core.h>
#include <signal.h>

#include <random>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Rewards/QuestDailyDummyScript.h"
#include "client/Scripts/Rewards/RewardDailyTime.h"
#include "client/Scripts/Stage/gameManager.h"
#include "server/GameServer.h"
#include "server/SettingsFile.h"
#include "tests/support/FaultyProxy.h"
#include "tests/support/Journey.h"

namespace {

constexpr const char* kFixture = R"({"tutorial": 27, "userSoul": 900000})";
// These scripts are joined in a fixed order: kExchange works only once kOpenExchange has brought
// up the cube tab, and it can then be repeated.
constexpr const char* kOpenExchange = "tap btn_shop\n wait 0.3\n tap TabCube\n";
constexpr const char* kExchange = "tap Offer1/BtnExchange\n wait 0.4\n tap BtnConfirm\n";
constexpr const char* kStartStage = "tap PlayStage\n wait 0.4\n tap BtnPlay\n";

// An empty string and no string differ here: the first closes the connection without a byte, the
// second holds back the server's real answer until Release.
struct Fault {
    const char* name;
    // Nothing for the server's own reply, which comes after the scene has changed.
    std::optional<std::string> rawReply;
    // Whether the client has no way to tell it from a good reply.
    bool believable = false;
};

// The text goes into the JSON as it stands, so "many" has to bring its own quotes while a number
// goes in bare. The one body has the fields of several endpoints, and so serves for every request
// in the table.
std::string Numbers(const char* number) {
    return FaultyProxy::Reply(
        200, fmt::format(R"({{"success": true, "type": 1, "count": {0}, "soul_count": {0}, "getCube": {0},
        "getCandy": {0}, "earnedExp": {0}, "getScore": {0}, "utc_offset_minutes": {0}, "letters": [{{"id": {0}, "type": "Welcome",
        "reward_type": {0}, "count": {0}, "end_time": "9999-12-31 23:59:59"}}]}})",
                         number));
}

// Several of these look like success to a careless reader. The cut-off reply holds complete JSON
// but promises 99 bytes and sends 40, and the 503 and the refusal both name a gain. A client that
// skips the length, the status or the success flag would change its wealth and be caught.
const Fault kFaults[] = {
    {"a dropped connection", ""},
    {"a reply that is cut off",
     "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"success\": true, \"type\": 1, \"count\": 5}"},
    {"an HTTP error", FaultyProxy::Reply(503, R"({"success": true, "type": 1, "count": 5, "getCube": 5})")},
    {"an empty body", FaultyProxy::Reply(200, "")},
    {"broken JSON", FaultyProxy::Reply(200, R"({"success": true, "count": )")},
    {"wrong types", Numbers(R"("many")")},
    {"numbers out of range", Numbers("99999999999999999999")},
    {"the greatest numbers", Numbers("2147483647"), true},
    {"the least numbers", Numbers("-2147483648"), true},
    {"a refusal",
     FaultyProxy::Reply(200, R"({"success": false, "result_code": "7", "type": 1, "count": 5, "getCube": 5})")},
    {"a late reply", std::nullopt},
};

// Enough to buy three of each kind, with three quests done and four links of the bosses' chain reached.
constexpr const char* kWealthy = R"({"tutorial": 27, "userSugar": 100000, "userCandy": 3000, "userExp": 7400,
    "killBossTotal": 30, "questDailyInven": [{"no": 1, "count": 3}, {"no": 2, "count": 2000}, {"no": 3, "count": 20}]})";
// Indexed by the round, so there must be at least as many as there are entries in kFailures.
constexpr int kDoneQuests[] = {1, 2, 3};
// Enough cubes for a video to double them.
constexpr int kScoreForVideoBonus = 1500;

// The ways in which a write can fail, one to a round: no network, a transfer that breaks off, a refusal.
const std::optional<std::string> kFailures[] = {
    std::nullopt,
    "",
    FaultyProxy::Reply(200, R"({"success": false, "result_code": "7", "type": 1, "count": 5})"),
};

// The five balances come as one array, so a single comparison covers a gain or loss in any of
// them.
std::array<int, 5> Wealth() {
    const DataInfo::GameData& game = Game();
    return {game.safe_userSugar(), game.safe_userCandy(), game.safe_userStar(), game.safe_userSoul(),
            game.safe_userExp()};
}

}  // namespace

TEST_F(journey, faults) {
    LaunchInWorld(kFixture);
    // The game carries its own server, which must be gone before another one opens the same
    // folder. The save from the launch above stays there for it.
    driver.reset();
    const server::GameServer host(server::ReadSettings(folder.path()));
    FaultyProxy proxy(host.Url());
    options.serverUrl = proxy.Url();
    RestartInWorld();

    const struct {
        const char* path;
        std::function<void()> send;
    } requests[] = {
        {"shop/exchange", [&] { Play(std::string(kOpenExchange) + kExchange); }},
        {"mail/list", [&] { Play("tap btn_mail"); }},
        {"member/login", [&] { Launch(); }},
        {"update/getserverinfo", [&] { Launch(); }},
        {"Level1.bundle",
         [&] {
             // A cached bundle would be used without any request, and the fault would then never
             // strike.
             std::filesystem::remove_all(folder.path() + "/cache");
             Play(kStartStage);
         }},
        {"stage/report",
         [&] {
             Play(std::string(kStartStage) + "until countgo");
             Stage().AddScore(500);
             Stage().stageClearAction();
         }},
    };
    for (const auto& [path, send] : requests) {
        for (const Fault& fault : kFaults) {
            SCOPED_TRACE(fmt::format("{} meets {}", path, fault.name));
            const auto before = Wealth();
            proxy.Spoil(path, fault.rawReply);
            send();
            // Without this wait, a round whose request was never sent would pass without testing
            // anything.
            PlayUntil("the request is sent", [&] { return proxy.HasStruck(); });
            // The real reply is held back until Release, so it arrives in a scene that didn't ask
            // for it. At the sign-in there is no game data yet, and the scene is left alone.
            if (!fault.rawReply && Data().gameData()) world().LoadScene("World");
            Play("wait 0.05");
            proxy.Release();
            PlayUntil("the transfers end", [&] { return !world().IsWaiting(); });
            Play("wait 1.2");

            EXPECT_FALSE(world().HasQuit());
            EXPECT_FALSE(IsShown("UI_Loading"));
            // A failed sign-in leaves no game data to read, and the old values then stand in for
            // the new.
            const auto after = Data().gameData() ? Wealth() : before;
            EXPECT_THAT(after, testing::Each(testing::Ge(0)));
            // Only a recognisably bad reply must change nothing. The late reply is genuine and may
            // pay out, and a believable one can't be told from the truth.
            if (fault.rawReply && !fault.believable) {
                EXPECT_EQ(after, before);
            }
            if (fault.rawReply && world().sceneName() == "Boot") {
                EXPECT_TRUE(IsShown("UI_Server_Error"));
            }
            RestartInWorld();
            // The restart reads the server's own figures. After a believable lie they must be the
            // old ones, since the server never gave that sum; in all other rounds they must match
            // what the client already showed.
            EXPECT_EQ(Wealth(), fault.believable ? before : after);
        }
    }

    // A sign-in's refusal is heeded under an error status too, or the player could never get past it.
    proxy.Spoil("member/login", FaultyProxy::Reply(401, R"({"success": false, "result_code": "1002"})"));
    // Launch and not LaunchInWorld, because a refused sign-in has to end on the login screen and
    // never reaches the world.
    Launch();
    Play("until BeforeLogin");

    // The server and the proxy end here, and every round has already been compared.
    driver.reset();
}

// Each button that blocks itself while its write is under way takes presses again once that write has failed.
TEST_F(journey, presses_after_a_failed_write) {
    LaunchInWorld(kWealthy);
    driver.reset();
    server::GameServer host(server::ReadSettings(folder.path()));
    FaultyProxy proxy(host.Url());
    options.serverUrl = proxy.Url();
    RestartInWorld();

    // The sum of all the moves of the server's clock, needed to take them back at the end.
    std::chrono::seconds serverAhead{0};
    constexpr const char* kBack = "tap Screen/BtnBack\n wait 0.6";
    constexpr const char* kCloseQuests = "tap QuestsPopup/BtnClose\n wait 0.3";
    const auto pets = [&](int) { Play("tap btn_pet\n until PetCard0\n wait 0.5"); };
    // Round n presses for the n-th thing of a kind, counting from 0.
    const struct {
        const char* endpoint;
        std::function<void(int)> open;
        std::function<std::string(int)> press;
        const char* close = kBack;
    } presses[] = {
        {"character/stat", [&](int) { Play("tap btn_character\n wait 0.6"); },
         [](int) { return "tap BtnCharge_life"; }},
        {"cloth/buy", [&](int) { Play("tap btn_wardrobe\n wait 0.6"); },
         [](int) { return "tap Row(Clone)/BtnPurchase"; }},
        {"character/skill", [&](int) { Play("tap btn_skill\n wait 0.6"); },
         [](int n) { return fmt::format("tap Skill{}/BtnPurchase", 100 + n); }},
        {"god/buy",
         [&](int n) {
             Data().curgod = n + 1;
             Play(fmt::format("tap btn_god\n until GodPage{}/BtnPurchase\n wait 1", n + 1));
         },
         [](int n) { return fmt::format("tap GodPage{}/BtnPurchase", n + 1); }},
        {"pet/buy", pets, [](int n) { return fmt::format("tap PetCard{}/BtnPurchase", n + 1); }},
        {"pet/levelup",
         [&](int n) {
             pets(n);
             Play("tap PetCard0/BtnLevelup\n wait 0.6");
         },
         [](int) { return "tap BtnUpgrade"; }, "tap Upgrade/BtnClose\n wait 0.3\n tap Screen/BtnBack\n wait 0.6"},
        {"quest/claim",
         [&](int n) {
             Play("tap btn_quest\n until DailyRow(Clone)\n wait 0.5");
             // The rows share one name, so the finished quest's row is renamed to give the tap a
             // path of its own.
             for (QuestDailyDummyScript* row : world().FindAll<QuestDailyDummyScript>()) {
                 if (row->QuestNo == kDoneQuests[n]) row->object().SetName("Done");
             }
         },
         [](int) { return "tap Done/BtnClaim"; }, kCloseQuests},
        {"achievement/claim",
         [&](int) {
             Play("tap btn_quest\n wait 0.6\n tap TabAchievements\n wait 0.2");
             Settle();
             world().Need("AchievementPanel")->FindBelow("Content")->ChildAt(2)->SetName("Bosses");
         },
         [](int) { return "tap Bosses/BtnClaim"; }, kCloseQuests},
        {"stage/videobonus",
         [&](int) {
             EnterStage();
             Stage().AddScore(kScoreForVideoBonus);
             // The stage is ended by hand with a known score, which spares playing it and makes
             // sure that the bonus is offered.
             Stage().stageClearAction();
             Play("until UI_GameOverScore\n wait 0.5");
             Settle();
         },
         [](int) { return "tap BtnAdver\n until RewardedVideo(Clone)\n wait 7"; }, "tap BtnHome\n until-scene World"},
        {"calendar/claim",
         [&](int) {
             // The server here is not the game's own, so its clock is moved apart.
             const auto today = TimeStamp::AtOffset(Data().DeviceTime(), Data().GetServerUtcOffset);
             // One minute past midnight: at 23:50 the clock moves by 11 minutes to 00:01. Each
             // round thus falls on a new day and can claim the next calendar entry.
             const auto nextDay = TimeStamp::UntilMidnight(today) + std::chrono::minutes(1);
             host.GetService().AdvanceClock(nextDay);
             serverAhead += nextDay;
             // The game's clock takes the same step as the server's, so that both agree on the
             // day.
             Play(fmt::format("clock {}\n tap btn_calendar", nextDay.count()));
             PlayUntil("the server's time is read", [&] {
                 const RewardDailyTime* countdown = world().Find<RewardDailyTime>();
                 return countdown && countdown->GetServerTimeGetSuccess();
             });
             Play("wait 0.6");
         },
         [](int n) { return fmt::format("tap Day{}", n + 1); }, "tap CalendarPopup/BtnClose\n wait 0.3"},
    };
    for (const auto& each : presses) {
        for (int round = 0; round < std::ssize(kFailures); ++round) {
            const std::optional<std::string>& failure = kFailures[round];
            SCOPED_TRACE(fmt::format("{} in round {}", each.endpoint, round));
            each.open(round);
            const auto before = Wealth();
            if (failure) {
                proxy.Spoil(each.endpoint, *failure);
            } else {
                // Offline, nothing reaches the proxy, which is why HasStruck is awaited only for
                // the other two failures.
                world().Get<engine::Http>().SetOffline(true);
            }
            Play(each.press(round));
            if (failure) PlayUntil("the write is sent", [&] { return proxy.HasStruck(); });
            Settle();
            world().Get<engine::Http>().SetOffline(false);
            EXPECT_EQ(Wealth(), before);

            // The same press on the same open screen, now without a fault. A button that stayed
            // blocked would leave the wealth as it was.
            Play(each.press(round));
            Settle();
            EXPECT_NE(Wealth(), before);
            Play(each.close);
        }
    }
    // A restart signs its requests with the real time.
    host.GetService().AdvanceClock(-serverAhead);
    CompareWithServer();
    driver.reset();
}

// The embedded server dies with the game, so this kills both.
TEST_F(journey, killed) {
    LaunchInWorld(kFixture);
    // The identity must survive each kill; a damaged identity file would show up as a different
    // account.
    const std::string account = Data().playUserId;
    std::string script = std::string("state\n until AfterLogin\n tap BtnStart\n until-scene World\n") + kOpenExchange;
    for (int trade = 0; trade < 100; ++trade) script += std::string(kExchange) + "state\n";
    folder.Write("script", script);

    // A fixed seed, so each run draws the same answer counts and delays.
    std::mt19937 random(1);
    for (int round = 0; round < 12; ++round) {
        int souls = Game().safe_userSoul();
        driver.reset();
        // The shell prints its own process number and then becomes the game through exec, which
        // keeps that number. popen alone gives no way to learn whom to kill.
        FILE* output = popen(fmt::format("echo $$; exec '{0}/lumaglade-drive' --data-dir {1} < {1}/script",
                                         engine::ProgramDirectory(), folder.path())
                                 .c_str(),
                             "r");
        int process = 0;
        ASSERT_EQ(fscanf(output, "%d\n", &process), 1);

        // Every other round it dies in the start-up, while the identity file is being written again.
        char line[8192];
        // Odd rounds read 16 to 45 answers. There are 7 commands before the first trade and 4 in
        // each, so with one answer per command the sixteenth already lies in the third trade.
        for (int answers = round % 2 == 0 ? 1 : 16 + random() % 30; answers > 0 && fgets(line, sizeof line, output);
             --answers) {
            const engine::Value answer = engine::Value::ParseJson(line, "answer");
            EXPECT_TRUE(answer["ok"].AsBool()) << line;
            if (answer["gameData"].IsMap()) souls = answer["gameData"]["userSoul"].AsInt();
        }
        // Up to 120 milliseconds more, so that the kill lands at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 120'000));
        kill(process, SIGKILL);
        // pclose waits for the process to end, so it comes after the kill, and the folder is free
        // before the restart.
        pclose(output);

        RestartInWorld();
        EXPECT_EQ(Data().playUserId, account);
        // Fewer souls are fine, as a trade may have gone through after the last answer read. More
        // would mean that a trade already reported was lost.
        EXPECT_LE(Game().safe_userSoul(), souls);
        // Both sides count trades, one by the sugar received and the other by the souls paid. A
        // kill between the two halves would leave them unequal.
        EXPECT_EQ(Game().totalSugar / Data().exchangeRatioCube[0], Game().spentSoul / RuleBook::ExchangePrice(11))
            << "half a trade";
    }
    // Without a single trade, the equality above would hold as 0 == 0 and prove nothing.
    EXPECT_GT(Game().spentSoul, 0);
}
