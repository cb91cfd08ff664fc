/*
 * Fills the rule book's tables from a configuration and answers questions about stages, the island
 * and prices. LoadTables has to run first: the island rates, the score ladders and the pet types
 * are read from the members it sets, and those vectors are empty before it. The static methods
 * rest on constants instead and need no configuration. Stage questions go through maxStages, which
 * splits a running stage number into a planet and a stage on it, while full marks and stepped
 * prices are looked up by ValueAt.
 */
#include "client/Scripts/Data/Model/RuleBook.h"

#include <algorithm>

using DataInfo::GameData;

namespace {

// A row of a table that holds for every key up to its own.
struct Step {
    int upTo;
    int value;
};

// By stage. Stage 7 has no row of its own and takes that of 9, so its full mark is 50000.
constexpr Step kFullMarks[] = {{0, 50000}, {1, 1500},  {2, 5000},   {3, 10000},  {4, 15000},  {5, 20000},
                               {6, 25000}, {9, 50000}, {14, 60000}, {20, 80000}, {30, 90000}, {INT_MAX, 100000}};

constexpr int kLastEvenlyPricedStatLevel = 10;
constexpr int kStatPricePerLevel = 1000;
constexpr Step kHighStatPrices[] = {{11, 15000}, {12, 18000}, {13, 22000}, {14, 27000}, {15, 33000},
                                    {16, 40000}, {17, 50000}, {18, 60000}, {19, 70000}, {INT_MAX, 100000}};

// Types between two rows take the later one: 15 costs 1440 as 20 does.
constexpr Step kExchangePrices[] = {{10, 1440}, {11, 30},  {12, 240}, {13, 720},      {20, 1440},
                                    {21, 30},   {22, 240}, {23, 720}, {INT_MAX, 1440}};

constexpr int kBoxesInBundle = 10;
constexpr int kOneBoxPrice = 50;
constexpr int kTenBoxesPrice = 450;
constexpr int kPetCopyPrice = 500;
constexpr int kRarePetCopyPrice = 1000;

// Finds the first row whose upTo is not below the key. The rows must rise by upTo for the binary
// search and end with INT_MAX, or a large key would dereference the end.
int ValueAt(std::span<const Step> steps, int key) {
    return std::ranges::lower_bound(steps, key, {}, &Step::upTo)->value;
}

}  // namespace

void RuleBook::LoadTables(const DataInfo::AppVerdata& configuration) {
    const DataInfo::GameBalanceData& balance = configuration.balance.value();
    ItemSpawnStarPercent = balance.ItemSpawnStarPercent;
    expForStatusLevelUp = balance.expForStatusLevelUp.value();
    expForIslandLevelUp = balance.expForIslandLevelUp.value();
    IslandMakeCubePerHour = balance.IslandMakeCubePerHour.value();
    expForPetLevelUp = balance.expForPetLevelUp.value();
    expForGodLevelUp = balance.expForGodLevelUp.value();
    expForLevelUp = balance.expForLevelUp.value();
    statusDamageByLevel_3God_Once_Damage = balance.status3God_Once_Damage.value();
    statusDamageByLevel_3God_Loop_Damage = balance.status3God_Loop_Damage.value();
    statusDurationByLevel_3God_Buff_Duration = balance.status3God_Buff_Duration.value();
    statusDamageByLevel_4God_Once_Damage = balance.status4God_Once_Damage.value();
    statusDamageByLevel_4God_Loop_Damage = balance.status4God_Loop_Damage.value();
    statusDurationByLevel_4God_Buff_Duration = balance.status4God_Buff_Duration.value();
    scoreStageRewardTable = balance.scoreStageRewardTable.value();
    exchangeRatioCube = balance.exchangeRatioCube;
    exchangeRatioCandy = balance.exchangeRatioCandy;
    GetServerUtcOffset = configuration.utc_offset_minutes;

    clothDataClass.clothData = configuration.clothList;
    petDataClass.petData = configuration.petList;
    godDataClass.godData = configuration.godList;
    skillDataClass.skillData = configuration.skillList;
    questDailyDataClass.questDailyData = configuration.questDailyList;
    achievementDataClass.achievementData = configuration.achievementList;

    // Built from the members assigned just above, so the lists must be set first or these would
    // index the previous ones. The gods get two dictionaries, by number and by skill.
    clothDict = decltype(clothDict)(clothDataClass.clothData);
    petDict = decltype(petDict)(petDataClass.petData);
    godDict = decltype(godDict)(godDataClass.godData);
    godDictSkill = decltype(godDictSkill)(godDataClass.godData);
    skillDict = decltype(skillDict)(skillDataClass.skillData);
    questDailyDict = decltype(questDailyDict)(questDailyDataClass.questDailyData);
    achievementDict = decltype(achievementDict)(achievementDataClass.achievementData);
}

int RuleBook::FullMark(int stage) { return ValueAt(kFullMarks, stage); }

// On stage 1 the full mark is 1500: a score of 749 earns one star, 750 earns two and 1500 three.
int RuleBook::StarsOnStage(int stage, int score) {
    if (score == 0) return 0;
    if (score < FullMark(stage) / 2) return 1;
    return score < FullMark(stage) ? 2 : 3;
}

int RuleBook::GetMaxStage(int planet) { return planet >= 0 && planet < std::ssize(maxStages) ? maxStages[planet] : 0; }

// Planets past the last add nothing, so CalculateStageGroup may ask for the one after the last and
// get the total.
int RuleBook::StagesBeforePlanet(int planet) {
    int stages = 0;
    for (int before = 0; before < planet && before < std::ssize(maxStages); ++before) stages += maxStages[before];
    return stages;
}

// Takes the first planet whose last stage is not below this one. Stage 13 fails against 10, passes
// against 20 and becomes planet 1, stage 3.
StageGroup RuleBook::CalculateStageGroup(int stage) {
    for (int planet = 0; planet < std::ssize(maxStages); ++planet) {
        if (stage <= StagesBeforePlanet(planet + 1)) return {planet, stage - StagesBeforePlanet(planet)};
    }
    return {};
}

// Looks at the planet's last stage alone: 10 for planet 0, 20 for planet 1.
bool RuleBook::IsPlanetCleared(const GameData& data) {
    return data.IsCleared(StagesBeforePlanet(data.planet) + GetMaxStage(data.planet));
}

bool RuleBook::IsStageOpen(const GameData& data, int stage) {
    return stage == 1 || (stage > 1 && stage <= DataInfo::kStageCount && data.IsCleared(stage - 1));
}

// The span points into scoreStageRewardTable, so it must not be kept across a call of LoadTables.
std::span<const DataInfo::RewardEntry> RuleBook::ScoreLadder(int stage) const {
    const auto table = std::ranges::find(scoreStageRewardTable, stage, &DataInfo::ScoreStageRewardTable::stage);
    if (table == scoreStageRewardTable.end()) return {};
    return table->rewards;
}

// The top level comes from the threshold table and the rate from another, so the level is checked
// against both lengths before it becomes an index.
int RuleBook::GetProductionRate(int level) const {
    if (level < 1 || level > GetMaxIslandLevel() || level > std::ssize(IslandMakeCubePerHour)) return 0;
    return IslandMakeCubePerHour[level - 1];
}

float RuleBook::ProductionOfLevel(int level, float minutes) const {
    return minutes / 60 * static_cast<float>(GetProductionRate(level));
}

// Three copies make 3 a minute, or 6 for the rare type. A count above kMaxPetCopies yields 0
// rather than the maximum.
float RuleBook::GetPetProduction(int count, int type) {
    if (count < 1 || count > kMaxPetCopies) return 0;
    return static_cast<float>(type == PetInfo::kRareType ? 2 * count : count);
}

// Counts the whole inventory, equipped or not. A pet missing from the catalogue is passed on as
// type 0.
float RuleBook::ProductionOfPets(const GameData& data) const {
    float total = 0;
    for (const DataInfo::PetInven& pet : data.petInven) {
        const PetInfo::PetList* info = petDict.Find(pet.no);
        total += GetPetProduction(pet.count, info ? info->Type : 0);
    }
    return total;
}

// Pets are already per minute, whereas the level's hourly rate is cut to one minute: a rate of 120
// with pets making 3 gives 2 + 3 = 5.
float RuleBook::ProductionPerMinute(const GameData& data) const {
    return ProductionOfLevel(expToLevelingIsland(data.safe_spentStarIsland()), 1) + ProductionOfPets(data);
}

// Any type but kSingleDraw is a bundle, here and in RandomBoxPrice, so the number of boxes matches
// the price.
int RuleBook::BoxesInDraw(int randomBoxType) { return randomBoxType == kSingleDraw ? 1 : kBoxesInBundle; }

// Compares ranges because isalnum depends on the locale and is undefined for negative chars. An
// empty name passes, so the length needs its own check.
bool RuleBook::IsPlainName(std::string_view name) {
    return std::ranges::all_of(
        name, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Level 10 costs 10 * 1000 = 10000, and level 11 is the first to use the table, at 15000.
int RuleBook::StatUpgradePrice(int level) {
    return level <= kLastEvenlyPricedStatLevel ? level * kStatPricePerLevel : ValueAt(kHighStatPrices, level);
}

int RuleBook::ExchangePrice(int exchangeType) { return ValueAt(kExchangePrices, exchangeType); }

int RuleBook::RandomBoxPrice(int randomBoxType) { return randomBoxType == kSingleDraw ? kOneBoxPrice : kTenBoxesPrice; }

// A number that the catalogue lacks gets the ordinary price.
int RuleBook::PetCopyPrice(int petNo) const {
    const PetInfo::PetList* info = petDict.Find(petNo);
    return info && info->Type == PetInfo::kRareType ? kRarePetCopyPrice : kPetCopyPrice;
}
