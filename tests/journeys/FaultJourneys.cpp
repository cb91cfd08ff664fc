#include <fmt/core.h>
#include <signal.h>

#include <random>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/gameManager.h"
#include "server/GameServer.h"
#include "server/SettingsFile.h"
#include "tests/support/FaultyProxy.h"
#include "tests/support/Journey.h"

namespace {

constexpr const char* kFixture = R"({"tutorial": 27, "userSoul": 900000})";
constexpr const char* kOpenExchange = "tap btn_shop\n wait 0.3\n tap TabCube\n";
constexpr const char* kExchange = "tap Offer1/BtnExchange\n wait 0.4\n tap BtnConfirm\n";
constexpr const char* kStartStage = "tap PlayStage\n wait 0.4\n tap BtnPlay\n";

struct Fault {
    const char* name;
    // Nothing for the server's own reply, which comes after the scene has changed.
    std::optional<std::string> rawReply;
    // Whether the client has no way to tell it from a good reply.
    bool believable = false;
};

std::string Numbers(const char* number) {
    return FaultyProxy::Reply(
        200, fmt::format(R"({{"success": true, "type": 1, "count": {0}, "soul_count": {0}, "getCube": {0},
        "getCandy": {0}, "earnedExp": {0}, "getScore": {0}, "utc_offset_minutes": {0}, "letters": [{{"id": {0}, "type": "Welcome",
        "reward_type": {0}, "count": {0}, "end_time": "9999-12-31 23:59:59"}}]}})",
                         number));
}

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

std::array<int, 5> Wealth() {
    const DataInfo::GameData& game = Game();
    return {game.safe_userSugar(), game.safe_userCandy(), game.safe_userStar(), game.safe_userSoul(),
            game.safe_userExp()};
}

}  // namespace

TEST_F(journey, faults) {
    LaunchInWorld(kFixture);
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
            PlayUntil("the request is sent", [&] { return proxy.HasStruck(); });
            if (!fault.rawReply && Data().gameData()) world().LoadScene("World");
            Play("wait 0.05");
            proxy.Release();
            PlayUntil("the transfers end", [&] { return !world().IsWaiting(); });
            Play("wait 1.2");

            EXPECT_FALSE(world().HasQuit());
            EXPECT_FALSE(IsShown("UI_Loading"));
            const auto after = Data().gameData() ? Wealth() : before;
            EXPECT_THAT(after, testing::Each(testing::Ge(0)));
            if (fault.rawReply && !fault.believable) {
                EXPECT_EQ(after, before);
            }
            if (fault.rawReply && world().sceneName() == "Boot") {
                EXPECT_TRUE(IsShown("UI_Server_Error"));
            }
            RestartInWorld();
            EXPECT_EQ(Wealth(), fault.believable ? before : after);
        }
    }

    // A sign-in's refusal is heeded under an error status too, or the player could never get past it.
    proxy.Spoil("member/login", FaultyProxy::Reply(401, R"({"success": false, "result_code": "1002"})"));
    Launch();
    Play("until BeforeLogin");

    // The server and the proxy end here, and every round has already been compared.
    driver.reset();
}

// The embedded server dies with the game, so this kills both.
TEST_F(journey, killed) {
    LaunchInWorld(kFixture);
    const std::string account = Data().playUserId;
    std::string script = std::string("state\n until AfterLogin\n tap BtnStart\n until-scene World\n") + kOpenExchange;
    for (int trade = 0; trade < 100; ++trade) script += std::string(kExchange) + "state\n";
    folder.Write("script", script);

    std::mt19937 random(1);
    for (int round = 0; round < 12; ++round) {
        int souls = Game().safe_userSoul();
        driver.reset();
        FILE* output = popen(fmt::format("echo $$; exec '{0}/lumaglade-drive' --data-dir {1} < {1}/script",
                                         engine::ProgramDirectory(), folder.path())
                                 .c_str(),
                             "r");
        int process = 0;
        ASSERT_EQ(fscanf(output, "%d\n", &process), 1);

        // Every other round it dies in the start-up, while the identity file is being written again.
        char line[8192];
        for (int answers = round % 2 == 0 ? 1 : 16 + random() % 30; answers > 0 && fgets(line, sizeof line, output);
             --answers) {
            const engine::Value answer = engine::Value::ParseJson(line, "answer");
            EXPECT_TRUE(answer["ok"].AsBool()) << line;
            if (answer["gameData"].IsMap()) souls = answer["gameData"]["userSoul"].AsInt();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 120'000));
        kill(process, SIGKILL);
        pclose(output);

        RestartInWorld();
        EXPECT_EQ(Data().playUserId, account);
        EXPECT_LE(Game().safe_userSoul(), souls);
        EXPECT_EQ(Game().totalSugar / Data().exchangeRatioCube[0], Game().spentSoul / RuleBook::ExchangePrice(11))
            << "half a trade";
    }
    EXPECT_GT(Game().spentSoul, 0);
}
