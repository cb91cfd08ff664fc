#pragma once

#include <string_view>
#include <vector>

#include "client/Scripts/Data/Model/RuleBook.h"
#include "client/Scripts/Data/Model/TimeStamp.h"

// How daily quests count and achievements progress, the same on the client and on the server.
namespace Quests {

enum Daily {
    kSpendOnStats = 0,
    kClearStages = 1,
    kCollectCubes = 2,
    kCollectCandy = 3,
    kKillMonsters = 4,
    kKillBosses = 5,
    kClaimIsland = 6,
    kCollectIslandStars = 7,
};

// What the achievements of one category are measured by.
struct Counter {
    std::string_view category;
    int value = 0;
};

// What one action counts for.
struct Tally {
    std::vector<std::pair<Daily, int>> daily;  // To be added.
    std::vector<Counter> achievements;         // The new totals.
};

// Clears the day's quests when midnight has passed since their stamp, judged by the data's serverCurrentTime.
// A stamp that cannot be read is replaced, and clears nothing.
void ResetDailyIfDue(const RuleBook& rules, DataInfo::GameData& data);
// Applies a reset that is due first, so that what is earned after midnight counts for the new day.
void AddToDaily(const RuleBook& rules, DataInfo::GameData& data, int questNo, int addCount);
bool CanClaimDaily(const RuleBook& rules, const DataInfo::GameData& data, int questNo);

const DataInfo::AchievementProgress* FindProgress(const DataInfo::GameData& data, int achievementId);
// With specificId 0, sets the first achievement of the category that is not claimed.
void SetProgress(const RuleBook& rules, DataInfo::GameData& data, std::string_view category, int value,
                 int specificId = 0);
bool CanClaimAchievement(const RuleBook& rules, const DataInfo::GameData& data, int achievementId);
// Marks it claimed and hands its count on to the next link of its chain. The reward is the caller's to credit.
void MarkAchievementClaimed(const RuleBook& rules, DataInfo::GameData& data, int achievementId);

// The eight counters, in the order in which the achievement sync sends them.
std::vector<Counter> Counters(const RuleBook& rules, const DataInfo::GameData& data);
// The unclaimed achievements whose counter has reached the goal, in catalogue order, with that counter's value.
std::vector<DataInfo::AchievementProgress> Pending(const RuleBook& rules, const DataInfo::GameData& data);

// Whether any quest or achievement waits to be claimed.
bool AnyClaimable(const RuleBook& rules, const DataInfo::GameData& data);

}  // namespace Quests
