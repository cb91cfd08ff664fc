/*
 * Turns totals of experience or stars into levels, costs and percentages, and levels into stat
 * bonuses. The public methods pick a threshold table and hand it to LevelOf, CostOfNext or
 * PercentBetween, which hold the shared arithmetic. The bonus methods start from the player's
 * totals, derive the level and then look up or compute what it gives. The tables must rise, since
 * LevelOf takes the highest threshold reached.
 */
#include <algorithm>

#include "client/Scripts/Data/Model/RuleBook.h"

using DataInfo::GameData;

namespace {

// By stat level, from 1.
constexpr StatBonus kStatBonuses[] = {
    {0, 0.0f, 0.0f},   {5, 0.1f, 0.3f},    {10, 0.2f, 0.6f},   {20, 0.3f, 1.0f},   {40, 0.4f, 1.4f},
    {60, 0.5f, 1.9f},  {90, 0.6f, 2.4f},   {120, 0.7f, 3.0f},  {160, 0.8f, 3.6f},  {200, 0.9f, 4.3f},
    {250, 1.0f, 5.0f}, {300, 1.1f, 5.8f},  {360, 1.2f, 6.6f},  {420, 1.3f, 7.5f},  {490, 1.4f, 8.4f},
    {560, 1.5f, 9.4f}, {640, 1.6f, 10.4f}, {720, 1.7f, 11.5f}, {810, 1.8f, 12.6f}, {900, 1.9f, 13.8f},
};
constexpr float kFullPercent = 100;

int Length(const std::vector<int>& table) { return static_cast<int>(table.size()); }

// Searches from the top. With thresholds 0, 100 and 300 a total of 150 is level 2, but with factor
// 2 it misses 200 and is level 1. The first entry is not compared, so an empty table or a low
// total still gives level 1. The long long factor keeps the product from overflowing.
int LevelOf(int total, const std::vector<int>& table, long long factor = 1) {
    for (int level = Length(table); level > 1; --level) {
        if (total >= table[level - 1] * factor) return level;
    }
    return 1;
}

// The whole step between two thresholds, not what the player still lacks: from level 2 with 0, 100
// and 300 it is 200, or 400 with factor 2.
int CostOfNext(int level, const std::vector<int>& table, long long factor = 1) {
    if (level < 1 || level >= Length(table)) return RuleBook::kNoNextLevel;
    const long long cost = (0LL + table[level] - table[level - 1]) * factor;
    // A falling table would give a negative cost and a huge step would not fit an int, so both are
    // held to the range.
    return static_cast<int>(std::clamp<long long>(cost, 0, RuleBook::kNoNextLevel));
}

// 150 between 100 and 300 is 25. Equal thresholds count as full, which also avoids a division by
// zero.
float PercentBetween(long long total, long long from, long long to) {
    return to > from ? static_cast<float>(total - from) / static_cast<float>(to - from) * kFullPercent : kFullPercent;
}

int GodExpFactor(int godNo) { return godNo > RuleBook::kLastGodForSale ? 2 : 1; }

// The level must be at least 1, which LevelOf ensures. A level past the table gets the first row,
// which adds nothing.
const StatBonus& BonusAt(int level) { return kStatBonuses[level <= std::ssize(kStatBonuses) ? level - 1 : 0]; }

}  // namespace

int RuleBook::GetMaxStatusLevel() const { return Length(expForStatusLevelUp); }

int RuleBook::GetExpForStatusLevel(int level) const {
    return level >= 1 && level <= GetMaxStatusLevel() ? expForStatusLevelUp[level - 1] : 0;
}

int RuleBook::expToLeveling(int totalExp) const { return LevelOf(totalExp, expForStatusLevelUp); }

float RuleBook::curExpToPercent(int totalExp) const {
    const int level = expToLeveling(totalExp);
    // Must come before the lookup below, since the top level has no next entry to read.
    if (level >= GetMaxStatusLevel()) return kFullPercent;
    return PercentBetween(totalExp, expForStatusLevelUp[level - 1], expForStatusLevelUp[level]);
}

int RuleBook::expToLevelingUserExp(int totalExp) const { return LevelOf(totalExp, expForLevelUp); }

float RuleBook::curExpToPercentUserExp(int totalExp) const {
    const int level = expToLevelingUserExp(totalExp);
    if (level >= Length(expForLevelUp)) return kFullPercent;
    // Level 1 starts from 0 whatever the first entry holds. With entries 50 and 100, a total of 25
    // shows 25 percent instead of a negative figure.
    return PercentBetween(totalExp, level == 1 ? 0 : expForLevelUp[level - 1], expForLevelUp[level]);
}

int RuleBook::expToLevelingIsland(int totalSpentStar) const { return LevelOf(totalSpentStar, expForIslandLevelUp); }

int RuleBook::GetStarsForNextLevel(int currentLevel) const { return CostOfNext(currentLevel, expForIslandLevelUp); }

int RuleBook::GetMaxIslandLevel() const { return Length(expForIslandLevelUp); }

int RuleBook::expToLevelingPet(int totalExp) const { return LevelOf(totalExp, expForPetLevelUp); }

int RuleBook::GetPetExpForNextLevel(int currentLevel) const { return CostOfNext(currentLevel, expForPetLevelUp); }

// The cap holds even if the table has more entries than kMaxGodLevel.
int RuleBook::expToLevelingGod(int totalExp, int godNo) const {
    return std::min(LevelOf(totalExp, expForGodLevelUp, GodExpFactor(godNo)), kMaxGodLevel);
}

int RuleBook::GetGodExpForNextLevel(int currentLevel, int godNo) const {
    return CostOfNext(currentLevel, expForGodLevelUp, GodExpFactor(godNo));
}

// Each stat has a total of its own, but they share one threshold table. Speed starts from 1, so
// level 5 gives 1.4.
StatBonus RuleBook::BonusOfStatLevels(const GameData& data) const {
    return {.hp = BonusAt(expToLeveling(data.safe_userHpLevelExp())).hp,
            .speed = 1 + BonusAt(expToLeveling(data.safe_userSpeedLevelExp())).speed,
            .booster = BonusAt(expToLeveling(data.safe_userBoosterLevelExp())).booster};
}

// Walks the catalogue rather than the inventory, so a costume owned twice counts once and one
// missing from the catalogue adds nothing. Owning is enough; wearing is not checked.
StatBonus RuleBook::BonusOfCostumes(const GameData& data) const {
    StatBonus sum;
    for (const ClothInfo::ClothList& cloth : clothDict) {
        if (!FindRow(data.clothInven, cloth.No)) continue;
        sum.hp += cloth.Hp;
        sum.speed += cloth.Speed;
        sum.booster += cloth.Booster;
    }
    return sum;
}

// Level 1 adds nothing and level 4 adds 150.
float RuleBook::HpOfUserLevel(const GameData& data) const {
    return kHpPerUserLevel * static_cast<float>(expToLevelingUserExp(data.safe_userExp()) - 1);
}
