/*
 * Carries out player actions on the GameData that the ledger refers to. Purchases and upgrades
 * take the price first and then change a row, a stat or the island; rewards are credited through
 * Currency. Methods that count for quests return a Tally and leave the quest rows alone. The
 * island methods share a banked amount, a time stamp and a rate, which must change together, so
 * upgrades go through SetIslandRate.
 */
#include "client/Scripts/Data/Model/Ledger.h"

#include <algorithm>

#include "client/Scripts/Data/Model/Currency.h"

using DataInfo::GameData;
using DataInfo::GodInven;
using DataInfo::PetInven;

namespace {

// Each accessor is named twice because getter and setter are overloads: the type of the member
// pointer in Stat selects the one without arguments for get and the one taking an int for set.
constexpr Stat kStats[] = {
    {"life", "StatUpLife", &GameData::safe_userHpLevelExp, &GameData::safe_userHpLevelExp},
    {"speed", "StatUpSpeed", &GameData::safe_userSpeedLevelExp, &GameData::safe_userSpeedLevelExp},
    {"booster", "StatUpBooster", &GameData::safe_userBoosterLevelExp, &GameData::safe_userBoosterLevelExp},
};

constexpr int kStarterSugar = 5000;
constexpr float kIslandStockMinutes = 60;

// The tutorial waits at this step until this stage is cleared, and then teaches how to summon god 0.
constexpr int kStepBeforeGodLesson = 20;
constexpr int kStageBeforeGodLesson = 3;

}  // namespace

// The match is exact. The pointer leads into the static table, so it stays valid for the whole
// run.
const Stat* Stat::Named(std::string_view expType) {
    const Stat* stat = std::ranges::find(kStats, expType, &Stat::expType);
    return stat != std::end(kStats) ? stat : nullptr;
}

GameData Ledger::StarterData(const RuleBook& rules) {
    GameData data;
    data.safe_userSugar(kStarterSugar);
    data.clothInven.push_back({.no = 0, .equip = true});
    data.petInven.push_back({.no = 0});
    data.safe_godInven({{.no = 0, .equip = true}});
    // Comes last because the rate is worked out from the data, which must hold its starting rows
    // by then.
    data.islandLastCubePerMinute = rules.ProductionPerMinute(data);
    return data;
}

// A stage outside 1 to kStageCount changes nothing, which also keeps the stage - 1 indexes below
// in range. Rewards, best score and totals are booked for a failed run too; only the clear mark,
// its quest count and the tutorial step need cleared.
Quests::Tally Ledger::FinishStage(int stage, bool cleared, const DataInfo::GameDataResult& result) {
    if (stage < 1 || stage > DataInfo::kStageCount) return {};
    Quests::Tally tally;
    Currency::Credit(data_, Currency::kSugar, result.getCube);
    Currency::Credit(data_, Currency::kCandy, result.getCandy);
    Currency::Credit(data_, Currency::kStar, result.getStar);
    data_.safe_userExp(Currency::Add(data_.safe_userExp(), std::max(result.earnedExp, 0)));

    // stage is the furthest reached and never falls, while curstage follows the run: replaying
    // stage 3 after reaching 7 leaves them at 7 and 3.
    data_.stage = std::max(data_.stage, stage);
    data_.curstage = stage;
    data_.stageBestScore[stage - 1] = std::max(data_.BestScore(stage), result.getScore);
    if (cleared) {
        data_.stageClear[stage - 1] = 1;
        tally.daily.emplace_back(Quests::kClearStages, 1);
        // Raising the step makes this happen once, so clearing the stage again does not take the
        // god off a second time. StarterData had put god 0 on.
        if (data_.tutorial == kStepBeforeGodLesson && stage == kStageBeforeGodLesson) {
            ++data_.tutorial;
            EquipGod(0, false);
        }
    }

    // Daily quests get what this run added and achievements get the new total: 5 kills on top of
    // 40 give 5 and 45. The categories are string literals, so the views in the tally outlive this
    // call.
    const auto countTowards = [&](int& total, int count, Quests::Daily quest, std::string_view category) {
        total = Currency::Add(total, count);
        tally.daily.emplace_back(quest, count);
        tally.achievements.push_back({category, total});
    };
    if (result.killMonsterCount > 0)
        countTowards(data_.killMonsterTotal, result.killMonsterCount, Quests::kKillMonsters, "MonsterKill");
    if (result.killBossCount > 0)
        countTowards(data_.killBossTotal, result.killBossCount, Quests::kKillBosses, "BossKill");
    // Cubes and candy are reported even at 0, unlike kills. A negative amount counts as 0, so the
    // totals never fall.
    countTowards(data_.collectCubeTotal, std::max(result.getCube, 0), Quests::kCollectCubes, "CollectCube");
    countTowards(data_.collectCandyTotal, std::max(result.getCandy, 0), Quests::kCollectCandy, "CollectCandy");
    return tally;
}

// Each call adds a row and credits the candy again, so the caller must have ruled out an earlier
// claim of this step.
void Ledger::ClaimStageReward(int stage, int step, int candy) {
    data_.rewardCompleteMode1.push_back({.stage = stage, .no = step, .rewarded = 1});
    Currency::Credit(data_, Currency::kCandy, candy);
}

void Ledger::MoveToNextPlanet() {
    // Planets count from 0 and stages from 1. With three planets the order is 0, 1, 2, 0; if 20
    // stages come before the new planet, play goes on at stage 21.
    data_.planet = data_.planet < std::ssize(RuleBook::maxStages) - 1 ? data_.planet + 1 : 0;
    data_.curstage = RuleBook::StagesBeforePlanet(data_.planet) + 1;
}

// The cubes paid are themselves the experience gained: a price of 300 adds 300. The achievement
// value is read after the set, so it is the new total.
Quests::Tally Ledger::UpgradeStat(const Stat& stat, int price) {
    Currency::Spend(data_, Currency::kSugar, price);
    (data_.*stat.set)(Currency::Add(stat.Exp(data_), price));
    return {.daily = {{Quests::kSpendOnStats, price}}, .achievements = {{stat.achievementCategory, stat.Exp(data_)}}};
}

// A new skill is equipped at once, whereas a bought costume or pet is not marked so here. The
// price is taken even if the skill is owned.
void Ledger::BuySkill(int no, int price) {
    Currency::Spend(data_, Currency::kSugar, price);
    if (!FindRow(data_.skillInven, no)) data_.skillInven.push_back({.no = no, .equip = true});
}

void Ledger::BuyCloth(int no, int price) {
    Currency::Spend(data_, Currency::kCandy, price);
    if (!FindRow(data_.clothInven, no)) data_.clothInven.push_back({.no = no});
}

// Rewrites every row, so wearing one costume takes off the others. When equip is false, no is
// ignored and costume 0 is chosen. A number without a row would leave nothing worn.
void Ledger::EquipCloth(int no, bool equip) {
    for (DataInfo::ClothInven& cloth : data_.clothInven) cloth.equip = cloth.no == (equip ? no : 0);
}

void Ledger::BuyPet(int no, int price) {
    Currency::Spend(data_, Currency::kCandy, price);
    if (!FindRow(data_.petInven, no)) data_.petInven.push_back({.no = no});
}

// The price is taken before the row is looked up, so the caller must name a pet that is owned.
void Ledger::LevelUpPet(int no, int price) {
    Currency::Spend(data_, Currency::kSugar, price);
    if (PetInven* pet = FindRow(data_.petInven, no)) pet->exp = Currency::Add(pet->exp, price);
}

// Leaves the other pets as they are, so several can be equipped at once.
void Ledger::EquipPet(int no, bool equip) {
    if (PetInven* pet = FindRow(data_.petInven, no)) pet->equip = equip;
}

void Ledger::BuyGod(int no, int price) {
    Currency::Spend(data_, Currency::kCandy, price);
    if (!data_.FindGod(no)) data_.safe_godInven({{.no = no}});
}

void Ledger::LevelUpGod(int no, int price) {
    Currency::Spend(data_, Currency::kSugar, price);
    // FindGod gives a copy, so a change reaches the data only when the row is handed back through
    // safe_godInven. EquipGod works the same way.
    if (std::optional<GodInven> god = data_.FindGod(no)) {
        god->exp = Currency::Add(god->exp, price);
        data_.safe_godInven({*god});
    }
}

void Ledger::EquipGod(int no, bool equip) {
    if (std::optional<GodInven> god = data_.FindGod(no)) {
        god->equip = equip;
        data_.safe_godInven({*god});
    }
}

// Pets and gods go through the purchase methods at price 0, so one already owned keeps its level.
// An unknown reward type changes nothing.
void Ledger::OpenBox(const DataInfo::RandomBoxLog& box) {
    if (box.rewardType == "cube") Currency::Credit(data_, Currency::kSugar, box.amount);
    if (box.rewardType == "candy") Currency::Credit(data_, Currency::kCandy, box.amount);
    if (box.rewardType == "pet") BuyPet(box.originalId, 0);
    if (box.rewardType == "god3" || box.rewardType == "god4") BuyGod(box.originalId, 0);
}

void Ledger::MarkCalendarClaimed(TimeStamp::Time now) {
    data_.dailyDay = data_.dailyDay >= RuleBook::kCalendarDays ? 1 : data_.dailyDay + 1;
    data_.dailyReward = TimeStamp::Format(now);
}

// Not const, because an unreadable stamp is replaced by now. At 2 cubes a minute with 30 banked,
// 20 minutes give 30 + 40 = 70, and 90 minutes give 210, cut to 120. The limit covers the banked
// cubes too.
float Ledger::IslandStock(TimeStamp::Time now) {
    if (!TimeStamp::Parse(data_.islandLastUpdateTime)) data_.islandLastUpdateTime = TimeStamp::Format(now);
    const float rate = data_.islandLastCubePerMinute;
    const float stock =
        data_.islandProductionCubeCount + rate * TimeStamp::MinutesSince(data_.islandLastUpdateTime, now);
    return std::min(stock, rate * kIslandStockMinutes);
}

void Ledger::SetIslandRate(float cubesPerMinute, TimeStamp::Time now) {
    // Must come first: it needs the old stamp and the old rate. With the stamp moved first, the
    // cubes made since then would be lost.
    data_.islandProductionCubeCount = IslandStock(now);
    data_.islandLastUpdateTime = TimeStamp::Format(now);
    data_.islandLastCubePerMinute = cubesPerMinute;
}

Quests::Tally Ledger::ClaimIslandProduction(const DataInfo::GetIslandProductionResult& result) {
    // getcount is the number of claims before this one. At the daily limit it is still copied, but
    // nothing is paid and the stock stays.
    data_.islandCubeGetCount = result.getcount;
    if (result.getcount >= RuleBook::kIslandClaimsPerDay) return {};
    ++data_.islandCubeGetCount;
    data_.islandCubeGetCountTotal = Currency::Add(data_.islandCubeGetCountTotal, 1);
    // The stamp comes from the result and not from a local clock, so both copies restart
    // production at the same moment.
    data_.islandCubeGetTime = data_.islandLastUpdateTime = result.datetime;
    data_.islandProductionCubeCount = 0;
    data_.islandProductionCubeTotal = Currency::Add(data_.islandProductionCubeTotal, result.count);
    Currency::Credit(data_, Currency::kSugar, result.count);
    return {.daily = {{Quests::kClaimIsland, 1}}};
}

Quests::Tally Ledger::CollectIslandStars(int count) {
    Currency::Credit(data_, Currency::kStar, count);
    return {.daily = {{Quests::kCollectIslandStars, count}}};
}

void Ledger::LevelUpIsland(int price, TimeStamp::Time now) {
    Currency::Spend(data_, Currency::kStar, price);
    // Raised before the rate is worked out, because ProductionPerMinute reads the data. AddPetCopy
    // keeps the same order for its count.
    data_.safe_spentStarIsland(Currency::Add(data_.safe_spentStarIsland(), price));
    SetIslandRate(rules_.ProductionPerMinute(data_), now);
}

void Ledger::AddPetCopy(int no, int price, TimeStamp::Time now) {
    Currency::Spend(data_, Currency::kStar, price);
    if (PetInven* pet = FindRow(data_.petInven, no)) pet->count = Currency::Add(pet->count, 1);
    SetIslandRate(rules_.ProductionPerMinute(data_), now);
}
