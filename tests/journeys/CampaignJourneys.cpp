/*
 * Plays the campaign from the first stage to the last and checks that what the stages pay is
 * enough for three stars on each. After a run the player claims ladder rewards, spends candy on a
 * god or pet, then buys the cheapest sugar offer until none can be paid. Purchases go through
 * Write, which queues a request and changes the game data when the reply arrives, so Settle has to
 * come before the data is read again. A second journey enters a stage without steering and must
 * not clear it.
 */
#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Rewards/QuestManager.h"
#include "client/Scripts/Stage/gameManager.h"
#include "tests/support/Journey.h"

namespace {

using namespace DataInfo;

// Runs allowed for a clear with three stars; needing a fourth fails the test.
constexpr int kMostRuns = 3;
// What the player saves candy for, in order. Each god replaces the weakest one that is equipped.
constexpr int kWantedGods[] = {1, 3, 5, 9};
// Pets are bought in the order of their numbers from 0, so the count of pets held is also the next
// number, and buying stops after pet 4.
constexpr int kWantedPets = 5;

// Something to spend sugar cubes on.
struct Offer {
    int price;
    std::function<void()> take;
};

template <class Reply, class Apply>
void Write(const std::string& url, engine::Form form, Apply apply) {
    // FAIL leaves only this callback. The journey runs on, so loops that wait for a purchase to
    // count have to look at HasFailure.
    QueueWrite<Reply>(url, std::move(form), {.apply = apply, .failed = [url] { FAIL() << url << " was refused"; }});
}

// Lists what sugar can buy at this moment. Prices and conditions change with a purchase, so the
// list has to be made anew after one.
std::vector<Offer> Offers() {
    std::vector<Offer> offers;
    for (const SkillInfo::SkillList& skill : Data().skillDict) {
        if (FindRow(Game().skillInven, skill.No) || !Data().CanLearnSkill(Game(), skill)) continue;
        offers.push_back({skill.Cube, [no = skill.No] {
                              Write<BuySkillLevelUpResult>(
                                  Data().url_saveDataSkillLevelUp, {{"skill_no", no}},
                                  [](const auto& reply) { Book().BuySkill(reply.skill_no, reply.count); });
                          }});
    }
    for (const char* name : {"life", "speed"}) {
        const Stat* stat = Stat::Named(name);
        // The price is fixed when the offer is made, so the cost sent to the server and the one
        // entered in the book are the same.
        const int price = RuleBook::StatUpgradePrice(Data().expToLeveling(stat->Exp(Game())));
        offers.push_back(
            {price, [=] {
                 Write<SetCommonResult>(
                     Data().url_saveDataStatusLevelUp, {{"cost", price}, {"expType", name}},
                     [=](const auto&) { QuestManager::instance->Count(Book().UpgradeStat(*stat, price)); });
             }});
    }
    for (const GodInven& god : Game().safe_godInven()) {
        if (!god.equip || god.no == 0) continue;
        offers.push_back(
            {Data().GetGodExpForNextLevel(Data().expToLevelingGod(god.exp, god.no), god.no), [no = god.no] {
                 Write<BuyGodResult>(Data().url_saveDataGodLevelUp, {{"god_no", no}},
                                     [no](const auto& reply) { Book().LevelUpGod(no, reply.count); });
             }});
    }
    return offers;
}

// Claims the steps that the best score has reached and that are not claimed yet. The loop stops at
// the first step out of reach, so it counts on rising scores: with steps at 100, 300 and 700 and a
// best of 500, it looks at steps 0 and 1.
void ClaimLadder(int stage) {
    const auto ladder = Data().ScoreLadder(stage);
    for (int step = 0; step < std::ssize(ladder) && ladder[step].score <= Game().BestScore(stage); ++step) {
        if (std::ranges::count(Game().rewardCompleteMode1, StageRewarded{stage, step, 1}) > 0) continue;
        Write<SetCommonCountResult>(Data().url_saveDataRewardStage, {{"stage", stage}, {"reward_idx", step}},
                                    [=](const auto& reply) { Book().ClaimStageReward(stage, step, reply.count); });
    }
}

void EquipGod(int no, bool equip) {
    Write<SetCommonResult>(Data().url_saveDataGodEquip, {{"god_no", no}, {"equip", int{equip}}},
                           [=](const auto&) { Book().EquipGod(no, equip); });
}

// Buys and equips the next wanted god, or else pet, if the candy is enough.
void SpendCandy() {
    const auto gods = Game().safe_godInven();
    // One god is held without being bought, so three in the inventory mean two bought, and the
    // next is kWantedGods[2], which is god 5.
    if (const size_t bought = gods.size() - 1; bought < std::size(kWantedGods)) {
        const int no = kWantedGods[bought];
        // Returning here saves the candy for the god. Pets have their turn only when the wanted
        // gods are all bought.
        if (Game().safe_userCandy() < Data().godDict.Find(no)->Candy) return;
        Write<BuyGodResult>(Data().url_saveDataGodBuy, {{"god_no", no}},
                            [](const auto& reply) { Book().BuyGod(reply.god_no, reply.count); });
        // This list was copied before the purchase and does not hold the new god. If the slots are
        // full, the first equipped god in it makes room.
        if (std::ranges::count(gods, true, &GodInven::equip) >= RuleBook::GodSlots(Game())) {
            EquipGod(std::ranges::find(gods, true, &GodInven::equip)->no, false);
        }
        EquipGod(no, true);
    } else if (const int no = static_cast<int>(Game().petInven.size()); no < kWantedPets) {
        if (Game().safe_userCandy() < Data().petDict.Find(no)->Candy) return;
        Write<BuyPetResult>(Data().url_saveDataPetBuy, {{"pet_no", no}},
                            [](const auto& reply) { Book().BuyPet(reply.pet_no, reply.count); });
        Write<SetCommonResult>(Data().url_saveDataPetEquip, {{"pet_no", no}, {"equip", 1}},
                               [no](const auto&) { Book().EquipPet(no, true); });
    }
}

// A new player who has only what the stages pay: no calendar, quests, videos, boxes or island.
TEST_F(journey, campaign) {
    LaunchInWorld(R"({"tutorial": 27, "petInven": [{"no": 0, "equip": true}]})");
    for (int stage = 1; stage <= kStageCount; ++stage) {
        if (stage == RuleBook::StagesBeforePlanet(1) + 1) Play("tap BtnNextPlanet\n until Planets/P2");
        for (int run = 1; RuleBook::StarsOnStage(stage, Game().BestScore(stage)) < 3 || !Game().IsCleared(stage);
             ++run) {
            ASSERT_LE(run, kMostRuns) << "stage " << stage;
            Play("wait 2.2");
            // One tap moves by one stage, so the map may be at most one stage off; the check after
            // EnterStage catches anything more.
            if (Data().curstage != stage)
                Play(Data().curstage < stage ? "tap btnNext\n wait 2.2" : "tap btnPrev\n wait 2.2");
            EnterStage();
            ASSERT_EQ(Data().curstage, stage);
            // Read before the run, so that the printed line gives the level at which it was
            // played.
            const int level = Data().expToLevelingUserExp(Game().safe_userExp());
            const std::string result = Play("autoplay").ToJson();
            fmt::print("stage {} at level {}, three stars at {}: {}\n", stage, level, RuleBook::FullMark(stage),
                       result);
            Play("until BtnHome\n wait 1\n tap BtnHome\n until-scene World\n wait 0.5");
            Settle();

            ClaimLadder(stage);
            Settle();
            SpendCandy();
            Settle();
            for (;;) {
                const std::vector<Offer> offers = Offers();
                // The offers for life and speed are made without a condition, so the list has a
                // cheapest entry.
                const Offer& cheapest = *std::ranges::min_element(offers, {}, &Offer::price);
                // A refused purchase leaves the sugar as it was, and without HasFailure the same
                // offer would be tried for ever.
                if (cheapest.price > Game().safe_userSugar() || HasFailure()) break;
                cheapest.take();
                Settle();
            }
        }
    }

    const auto records = Game().stageBestScore;
    RestartInWorld();
    // The scores and clears have to come back after a restart, not just stand in memory.
    EXPECT_EQ(Game().stageBestScore, records);
    EXPECT_THAT(Game().stageClear, testing::Each(1));
}

// The character never stands still, and the first stage's lane leads the way that it starts off.
TEST_F(journey, drifting_does_not_clear) {
    LaunchInWorld();
    EnterStage();
    Play("until UI_GameOverScore 310");
    EXPECT_EQ(Stage().GetStageClear(), 0);
}

}  // namespace
