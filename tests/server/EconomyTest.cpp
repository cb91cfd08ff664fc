/*
 * Checks that the server decides for itself what a player has earned and can pay, whatever the
 * client claims. The tests start an account from chosen records, send requests as a client would,
 * and compare the result codes and the saved data. Limits by day or by time are reached by moving
 * the service's clock. Where prices or rewards matter, the starting sums are chosen so that the
 * remainder shows how often something was paid.
 */
#include <future>

#include "tests/server/ServerTest.h"

using namespace std::chrono_literals;
using namespace server;

namespace {

class EconomyTest : public ServerTest {
protected:
    // Builds the report of a cleared first stage, with the given fields replacing or joining the
    // usual ones, so that a test names only what differs.
    static Form Report(const Json& changes) {
        Json fields = {{"getScore", 1200},      {"totalSeconds", 12.5}, {"is_stageclear", 1}, {"getCube", 120},
                       {"getCandy", 5},         {"getStar", 2},         {"curstage", 1},      {"tutorial", 8},
                       {"killMonsterCount", 0}, {"killBossCount", 0},   {"stage", 1}};
        fields.update(changes);
        Form form;
        for (const auto& [name, value] : fields.items()) form.emplace_back(name, value);
        return form;
    }
};

TEST_F(EconomyTest, ARefusalChangesNothing) {
    // The account stands right at its limits. An exchange of type 11 costs 30 soul, so 29 falls
    // one short, and with five pets equipped there is no place for pet 6.
    StartWith(R"({"userSugar": 900, "userCandy": 40, "userSoul": 29, "userSpeedLevelExp": 99999999,
                  "godInven": [{"no": 0, "equip": true, "exp": 99999}, {"no": 1}], "skillInven": [{"no": 200}],
                  "petInven": [{"no": 0, "equip": true, "exp": 99999, "count": 20}, {"no": 2, "equip": true}, {"no": 3, "equip": true},
                               {"no": 4, "equip": true}, {"no": 5, "equip": true}, {"no": 6}]})"_json);
    // Each request has one reason to be refused. Some also carry a price of their own, such as a
    // cost of 1 or a need_soul of 0, which the server must not take in place of the real one.
    const struct {
        const char* path;
        Form form;
        const char* code;
    } cases[] = {
        {"stage/report", Report({{"curstage", 2}}), kNotEarned},
        {"stage/report", Report({{"getCube", -1}}), kMalformed},
        {"stage/report", Report({{"getScore", 2000000000}}), kMalformed},
        {"stage/report", Report({{"totalSeconds", "nan"}}), kMalformed},
        {"stage/report", Report({{"tutorial", "8x"}}), kMalformed},
        {"stage/videobonus", {{"getCube", 500}}, kNotEarned},
        {"stage/scorereward", {{"stage", 1}, {"reward_idx", 0}, {"reward_score", 0}}, kNotEarned},
        {"stage/scorereward", {{"stage", 1}, {"reward_idx", 3}}, kMalformed},
        {"stage/nextplanet", {}, kNotEarned},
        {"character/stat", {{"cost", 1}, {"expType", "life"}}, kCannotAfford},
        {"character/stat", {{"expType", "speed"}}, kLimitReached},
        {"character/stat", {{"expType", "luck"}}, kMalformed},
        {"character/skill", {{"skill_no", 101}}, kNotEarned},
        {"character/skill", {{"skill_no", 300}}, kNotEarned},
        {"character/skill", {{"skill_no", 200}}, kAlreadyHad},
        {"cloth/buy", {{"cloth_no", 1}}, kCannotAfford},
        {"cloth/equip", {{"cloth_no", 1}, {"equip", 1}}, kNotOwned},
        {"pet/buy", {{"pet_no", 0}}, kAlreadyHad},
        {"pet/levelup", {{"pet_no", 0}}, kLimitReached},
        {"pet/equip", {{"pet_no", 6}, {"equip", 1}}, kLimitReached},
        {"god/buy", {{"god_no", 10}}, kNotEarned},
        {"god/levelup", {{"god_no", 0}}, kLimitReached},
        {"god/levelup", {{"god_no", 2}}, kNotOwned},
        {"god/equip", {{"god_no", 1}, {"equip", 1}}, kLimitReached},
        {"shop/exchange", {{"exchange_type", 11}}, kCannotAfford},
        {"shop/exchange", {{"exchange_type", 15}}, kMalformed},
        {"shop/box", {{"randombox_type", 1}, {"need_soul", 0}}, kCannotAfford},
        {"calendar/claim", {{"day", 9}}, kNotEarned},
        {"quest/claim", {{"quest_no", 1}}, kNotEarned},
        {"achievement/claim", {{"achievementId", 101}}, kNotEarned},
        {"mail/claim", {{"letter_id", 7}}, kNotOwned},
        {"island/levelup", {{"post_star", 0}}, kCannotAfford},
        {"island/pet", {{"pet_no", 0}}, kLimitReached},
    };
    const Json before = Saved();
    for (const auto& [path, form, code] : cases) EXPECT_EQ(Try(path, form), code) << path << ' ' << Json(form);
    // Compared once after all the requests, so a refusal that still took or gave something shows
    // up here.
    EXPECT_EQ(Saved(), before);
}

TEST_F(EconomyTest, EachRewardIsPaidOnce) {
    StartWith(R"({"questDailyInven": [{"no": 1, "count": 99}]})"_json);
    ASSERT_EQ(Try("stage/report", Report({{"killMonsterCount", 12}})), "ok");
    const std::pair<const char*, Form> claims[] = {
        {"stage/videobonus", {}},
        {"stage/scorereward", {{"stage", 1}, {"reward_idx", 1}}},
        {"calendar/claim", {{"day", 1}}},
        {"quest/claim", {{"quest_no", 1}}},
        {"mail/claim", {{"letter_id", 1}}},
        {"achievement/claim", {{"achievementId", 101}}},
        {"island/production", {{"type", 2}}},
    };
    // The sum of the three currencies is enough to tell whether a claim has paid, whichever of
    // them it pays in.
    const auto wealth = [&] {
        const Json data = Saved();
        return data["userSugar"].get<int>() + data["userCandy"].get<int>() + data["userSoul"].get<int>();
    };
    // The quest's count of 99 belongs to the day before, so after midnight it no longer earns the
    // reward. The three reports that follow meet the quest anew.
    PassMidnight();
    ASSERT_EQ(Try("quest/claim", {{"quest_no", 1}}), kNotEarned) << "yesterday's quest";
    for (int run = 0; run < 3; ++run) Post("stage/report", Report(Json::object()));
    for (const auto& [path, form] : claims) {
        const int before = wealth();
        EXPECT_EQ(Try(path, form), "ok") << path;
        const int after = wealth();
        EXPECT_GT(after, before) << path;
        // The second claim must be refused and must also leave the sum as it was after the first.
        EXPECT_NE(Try(path, form), "ok") << path;
        EXPECT_EQ(wealth(), after) << path;
    }
}

TEST_F(EconomyTest, DailyLimitsEndAtMidnightOfTheOffset) {
    // Puts the server's midnight five hours behind UTC, so that a limit counted by the UTC day
    // would end at the wrong moment.
    settings.service.utcOffsetMinutes = -300;
    StartWith(Json::object());
    const Form video{{"placement_name", "candy_reward"}};
    // Three claims half an hour apart and then 22 hours make 23.5 hours after midnight. That is
    // still the same day, so the limits must hold until PassMidnight opens the next turn.
    for (int day = 1; day <= 2; ++day) {
        PassMidnight();
        EXPECT_EQ(Try("calendar/claim", {{"day", day}}), "ok");
        for (int claim = 0; claim < 3; ++claim) {
            // The count is what is left of the day's three videos: 3, 2 and 1 before each claim.
            EXPECT_EQ(Post("shop/videocount", video).at("count"), 3 - claim);
            EXPECT_EQ(Try("shop/video", video), "ok");
            // The client claims a production of a billion. The server goes by its own figure,
            // which is at most sixty times the rate per minute.
            const Json production = Post("island/production", {{"type", 2}, {"production_count", 1e9}});
            EXPECT_EQ(production.at("getcount"), claim);
            EXPECT_LE(production.at("count"), 60 * Saved()["islandLastCubePerMinute"].get<float>());
            service().AdvanceClock(30min);
        }
        service().AdvanceClock(22h);
        EXPECT_EQ(Try("shop/video", video), kLimitReached);
        EXPECT_EQ(Try("calendar/claim", {{"day", day + 1}}), kAlreadyHad);
        // The day's three collections are used up, so even 22 hours of production yield nothing.
        EXPECT_EQ(Post("island/production", {{"type", 2}}).at("count"), 0);
    }
}

TEST_F(EconomyTest, StarsAreHeldToThePaceOfHonestPlay) {
    StartWith(Json::object());
    const Form carried{{"type", 1}};
    int claims = 0;
    while (claims < 100 && Try("island/star", carried) == "ok") ++claims;
    // The loop stops at the first refusal or after 100 claims. Ending below 100 shows that the
    // server did refuse, and 200 s later it accepts again.
    EXPECT_LT(claims, 100);
    service().AdvanceClock(200s);
    EXPECT_EQ(Try("island/star", carried), "ok");
}

TEST_F(EconomyTest, BoxesTurnDuplicatesIntoCandy) {
    // Twenty draws use up the 9000 soul exactly, at 450 for each ten boxes, so the balance must
    // end at 0.
    StartWith({{"userSoul", 9000}});
    // Pairs of "is a pet" and number, starting with the pet and the god that a new account already
    // has.
    std::set<std::pair<bool, int>> owned{{true, 0}, {false, 0}};
    int candy = 0;
    for (int draw = 0; draw < 20; ++draw) {
        const Json boxes = Post("shop/box", {{"randombox_type", 2}}).at("list");
        ASSERT_EQ(boxes.size(), 10u);
        for (const Json& box : boxes) {
            if (box["rewardType"] == "candy") candy += box["amount"].get<int>();
            // Cubes and candy can be drawn any number of times, so they take no part in the count
            // of duplicates.
            if (box["originalType"] == "cube" || box["originalType"] == "candy") continue;
            // The set is updated box by box, so the second of two equal boxes in the same draw
            // already counts as a duplicate.
            const bool isNew = owned.emplace(box["originalType"] == "pet", box["originalId"]).second;
            EXPECT_EQ(box["isDuplicate"], !isNew);
            EXPECT_EQ(box["rewardType"], isNew ? box["originalType"] : Json("candy"));
        }
    }
    const Json data = Saved();
    EXPECT_EQ(data["userSoul"], 0);
    EXPECT_EQ(data["userCandy"], candy);
    EXPECT_EQ(data["petInven"].size() + data["godInven"].size(), owned.size());
}

TEST_F(EconomyTest, PlanetsFollowEachOtherInARing) {
    // All twenty stages are cleared, so both moves are allowed: on to planet 1, which begins at
    // stage 11, and from there back to planet 0 and stage 1.
    StartWith({{"stageClear", std::vector<int>(20, 1)}});
    for (const auto& [planet, stage] : {std::pair(1, 11), std::pair(0, 1)}) {
        EXPECT_EQ(Try("stage/nextplanet"), "ok");
        EXPECT_EQ(Saved()["planet"], planet);
        EXPECT_EQ(Saved()["curstage"], stage);
    }
}

TEST_F(EconomyTest, PurchasesAtOnceNeverOverdraw) {
    StartWith({{"userSoul", 100}});
    std::vector<std::future<std::string>> purchases;
    for (int i = 0; i < 20; ++i) {
        // Each purchase runs on its own thread, so that the requests overlap and compete for the
        // same balance.
        purchases.push_back(std::async(std::launch::async, [&] {
            return Try("shop/exchange", {{"exchange_type", 11}});
        }));
    }
    // At 30 soul each, 100 pays for three purchases and leaves 10. A check of the balance made
    // apart from the payment could let a fourth through.
    EXPECT_EQ(std::ranges::count_if(purchases, [](auto& purchase) { return purchase.get() == "ok"; }), 3);
    EXPECT_EQ(Saved()["userSoul"], 10);
}

}  // namespace
