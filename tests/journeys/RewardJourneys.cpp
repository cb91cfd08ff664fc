#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Shop/RandomBoxDummy.h"
#include "client/Scripts/Shop/ShopManager.h"
#include "engine/render/Camera.h"
#include "server/Service.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/support/Journey.h"

namespace {

constexpr const char* kFixture = R"({"tutorial": 27, "userSoul": 1300, "killBossTotal": 30,
                                     "questDailyInven": [{"no": 1, "count": 3}, {"no": 4, "count": 50}]})";

// The commands that touch the first box still standing.
std::string TouchBox(engine::World& world) {
    const engine::Vec3 at =
        engine::Camera::Main(world)->WorldToScreenPoint(world.Find<RandomBoxDummy>()->object().Position());
    return fmt::format("touch down {0} {1}\n touch up {0} {1}\n", at.x, at.y);
}

void SetOffline(bool offline) { Data().world().Get<engine::Http>().SetOffline(offline); }

}  // namespace

TEST_F(journey, rewards) {
    LaunchInWorld(kFixture);

    // A letter, after a claim that was dropped.
    Play("tap btn_mail\n until LetterRow(Clone)\n wait 0.5");
    SetOffline(true);
    Play("tap LetterRow(Clone)/BtnClaim");
    SetOffline(false);
    Play("tap LetterRow(Clone)/BtnClaim\n until NoMail\n tap MailPopup/BtnClose\n wait 0.3");
    EXPECT_EQ(TextOf("txt_mysoul"), "1,800");

    // A quest, and a chain of achievements to its end.
    Play("tap btn_quest\n until DailyRow(Clone)\n wait 0.5");
    world().Need("DailyQuestPanel")->FindBelow("Content")->ChildAt(1)->SetName("Stages");
    Play("tap Stages/BtnClaim\n until Stages/Complete\n tap TabAchievements\n wait 0.2");
    EXPECT_EQ(Game().safe_userCandy(), Data().questDailyDict.Find(1)->RewardCount);
    world().Need("AchievementPanel")->FindBelow("Content")->ChildAt(2)->SetName("Bosses");
    for (int link = 0; link < 4; ++link) {
        Play("tap Bosses/BtnClaim");
        Settle();
    }
    Play("wait 0.1");
    EXPECT_FALSE(IsShown("Bosses"));

    // The quest that was left unclaimed goes at midnight.
    EXPECT_TRUE(IsShown("btn_quest/img_exclamationmark"));
    Play("clock 86400\n tap TabDaily\n wait 0.1\n until DailyRow(Clone)");
    EXPECT_TRUE(Game().questDailyInven.empty());
    EXPECT_FALSE(IsShown("btn_quest/img_exclamationmark"));

    // Only a video that is watched to its end pays, and only three a day.
    Play("tap QuestsPopup/BtnClose\n wait 0.3\n tap CounterSugar/BtnMore\n wait 0.5\n tap BtnShop");
    Settle();
    const int sugar = Game().safe_userSugar();
    Play("tap PageCube/Video/BtnWatch\n wait 1\n tap BtnCancel\n wait 6");
    EXPECT_EQ(Game().safe_userSugar(), sugar);
    for (int video = 0; video < 4; ++video) Play("tap PageCube/Video/BtnWatch\n wait 6");
    EXPECT_EQ(Game().safe_userSugar(), sugar + 3 * std::stoi(TextOf("PageCube/Video/Amount")));
    EXPECT_EQ(TextOf("txt_advercount_cube"), "0 / 3");

    const int candy = Game().safe_userCandy();
    Play("tap TabCandy\n tap Offer2/BtnExchange\n wait 0.5\n tap BtnConfirm");
    Settle();
    EXPECT_EQ(Game().safe_userCandy(), candy + std::stoi(TextOf("Offer2/txt_amount")));

    // One box, after a draw that was lost on its way.
    Play("tap TabSoul");
    Settle();
    const std::string drawUrl = std::exchange(Data().url_saveDataRandomBox, Data().serverInitUrl + "nowhere");
    Play("tap Draw1/BtnDraw");
    Settle();
    Data().url_saveDataRandomBox = drawUrl;
    Play("tap Draw1/BtnDraw\n until UI_RandomBox\n wait 0.1");
    Play(TouchBox(world()) + "until PageSoul 12");

    // Ten boxes to the last, and ten more closed in the middle of a reveal.
    Play("tap Draw2/BtnDraw\n until UI_RandomBox\n wait 0.1");
    for (int box = 0; box < 10; ++box) {
        Play(TouchBox(world()));
        PlayUntil("the reveal ends", [&] { return world().Find<ShopManager>()->randombox_hit_available; });
    }
    Play("until PageSoul 0.1\n tap Draw2/BtnDraw\n until UI_RandomBox\n wait 0.1");
    Play(TouchBox(world()) + "until UI_RandomBox/BtnClose 12");
    Play(TouchBox(world()) + "wait 0.5\n tap UI_RandomBox/BtnClose\n wait 2.5");
    EXPECT_FALSE(IsShown("OpendBox"));
    EXPECT_EQ(TextOf("txt_mysoul"), "610");
}

TEST_F(journey, short_draws) {
    LaunchInWorld(R"({"userSoul": 900, "petInven": [{"no": 0, "exp": 200, "equip": true}],
                      "godInven": [{"no": 1, "exp": 300, "equip": true}]})");
    const auto pets = Game().petInven;
    const auto gods = Game().safe_godInven();
    std::atomic<const char*> list = "";
    engine::LocalServer other;
    other->Post("/", [&](const httplib::Request&, httplib::Response& out) {
        out.body = fmt::format(R"({{"success": true, "list": [{}]}})", list.load());
    });
    Data().url_saveDataRandomBox = "http://" + other.Start() + "/";
    compareAtEnd = false;

    Play("wait 0.2\n tap btn_shop\n wait 0.3\n tap Draw2/BtnDraw");
    Settle();
    EXPECT_TRUE(IsShown("PageSoul") && !IsShown("UI_RandomBox")) << "there is no box to open";

    // Two boxes instead of ten, with a pet and a god that are owned already.
    list = R"({"rewardType": "pet", "originalType": "pet", "originalId": 0},
              {"rewardType": "god3", "originalType": "god3", "originalId": 1})";
    Play("tap Draw2/BtnDraw\n until UI_RandomBox\n wait 0.1");
    EXPECT_EQ(world().FindAll<RandomBoxDummy>().size(), 2u);
    Play(TouchBox(world()) + "until UI_RandomBox/BtnClose 12");
    Play(TouchBox(world()) + "until PageSoul 12");
    EXPECT_EQ(Game().petInven, pets);
    EXPECT_EQ(Game().safe_godInven(), gods);
}

TEST_F(journey, next_achievement_shows_its_own_reward) {
    LaunchInWorld(R"({"killBossTotal": 1})");
    Settle();
    // The game's own chains each keep to one currency.
    std::vector<AchievementInfo::AchievementList> links(Data().achievementDict.begin(), Data().achievementDict.end());
    std::ranges::find(links, 302, &AchievementInfo::AchievementList::AchievementId)->RewardType = Currency::kSugar;
    Data().achievementDict = decltype(Data().achievementDict)(links);

    Play("tap btn_quest\n wait 0.6\n tap TabAchievements\n wait 0.2");
    world().Need("AchievementPanel")->FindBelow("Content")->ChildAt(2)->SetName("Bosses");
    const engine::Object& icons = *world().Need("Bosses")->FindBelow("RewardImages");
    EXPECT_TRUE(icons.Child("img2")->IsActive());
    Play("tap Bosses/BtnClaim");
    Settle();
    EXPECT_TRUE(icons.Child("img1")->IsActive() && !icons.Child("img2")->IsActive());
}

TEST_F(journey, calendar) {
    const auto claim = [&](int day) {
        const int before = Game().safe_userSugar() + Game().safe_userCandy();
        Play(fmt::format("tap btn_calendar\n wait 0.6\n tap Day{0}\n tap Day{0}", day));
        Settle();
        const int shown = std::stoi(TextOf(fmt::format("Day{}/txt_amount", day)));
        Play("tap CalendarPopup/BtnClose\n wait 0.3");
        const int paid = Game().safe_userSugar() + Game().safe_userCandy() - before;
        EXPECT_THAT(paid, testing::AnyOf(0, shown));
        return paid > 0;
    };
    int offsetMinutes = 0;
    // To the server's midnight, give or take.
    const auto advanceToMidnight = [&](int seconds) {
        const auto left = TimeStamp::UntilMidnight(TimeStamp::AtOffset(Server().Now(), offsetMinutes));
        Play(fmt::format("clock {}", left.count() + seconds));
    };

    for (const int offset : {540, -300}) {
        offsetMinutes = offset;
        driver.reset();
        std::filesystem::remove(folder.path() + "/user");
        folder.Write("settings.json", fmt::format(R"({{"UtcOffsetMinutes": {}}})", offsetMinutes));
        LaunchInWorld(kFixture);

        advanceToMidnight(60);
        for (int claims = 0; claims < 10; ++claims) {
            EXPECT_TRUE(claim(claims % 9 + 1)) << claims;
            advanceToMidnight(-60);
            EXPECT_FALSE(claim((claims + 1) % 9 + 1)) << "a minute early, after " << claims;
            advanceToMidnight(60);
        }
    }

    // A device whose clock runs two hours ahead, and a claim an hour before the server's midnight, which is already
    // the next day on the device: the day after is open at the server's midnight all the same.
    driver->session().AdvanceClock(std::chrono::hours(2));
    Server().AdvanceClock(std::chrono::hours(-2));
    advanceToMidnight(-3600);
    EXPECT_TRUE(claim(2));
    advanceToMidnight(60);
    EXPECT_TRUE(claim(3));
}
