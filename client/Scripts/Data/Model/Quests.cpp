/*
 * Keeps daily quest counts and achievement progress in GameData, judged against the catalogues in
 * the RuleBook. Daily counts are added up and cleared by a reset that AddToDaily applies first;
 * achievement progress is overwritten with running totals by SetProgress. The CanClaim functions
 * compare stored rows with their goals, and MarkAchievementClaimed closes a row and opens the next
 * in its chain. Pending goes by the running totals instead, so it also finds achievements that
 * have no row yet.
 */
#include "client/Scripts/Data/Model/Quests.h"

#include <algorithm>

#include "client/Scripts/Data/Model/Currency.h"

namespace Quests {

using AchievementInfo::AchievementList;
using DataInfo::AchievementProgress;
using DataInfo::GameData;

namespace {

// An achievement without a row counts as unclaimed.
bool IsClaimed(const GameData& data, int achievementId) {
    const AchievementProgress* progress = FindProgress(data, achievementId);
    return progress && progress->rewarded;
}

// Finds the row or adds one. Adding can move the vector, so references to other rows must not be
// kept across this call.
AchievementProgress& ProgressRow(GameData& data, int achievementId) {
    const auto row = std::ranges::find(data.achievementProgress, achievementId, &AchievementProgress::achievementId);
    return row != data.achievementProgress.end() ? *row : data.achievementProgress.emplace_back(achievementId);
}

}  // namespace

// Without a readable server time nothing changes. A due reset clears the rows and renews the
// stamp; a readable stamp that is not due is left alone, so it keeps marking the last reset and
// not the last check.
void ResetDailyIfDue(const RuleBook& rules, GameData& data) {
    const std::optional<TimeStamp::Time> now = TimeStamp::Parse(data.serverCurrentTime);
    if (!now) return;
    if (TimeStamp::IsResetDue(data.lastDailyQuestResetTime, *now, rules.GetServerUtcOffset)) {
        data.questDailyInven.clear();
    } else if (TimeStamp::Parse(data.lastDailyQuestResetTime)) {
        return;
    }
    data.lastDailyQuestResetTime = TimeStamp::Format(*now);
}

void AddToDaily(const RuleBook& rules, GameData& data, int questNo, int addCount) {
    if (!rules.questDailyDict.Find(questNo)) return;
    ResetDailyIfDue(rules, data);
    // Looked up only after the reset, which may have emptied the list and left an earlier pointer
    // dangling.
    DataInfo::QuestDailyInven* row = FindRow(data.questDailyInven, questNo);
    if (!row) row = &data.questDailyInven.emplace_back(questNo);
    row->count = Currency::Add(row->count, addCount);
}

// Judges the rows as they stand. The data is const, so a reset that is due has to be applied
// beforehand.
bool CanClaimDaily(const RuleBook& rules, const GameData& data, int questNo) {
    const QuestDailyInfo::QuestDailyList* quest = rules.questDailyDict.Find(questNo);
    const DataInfo::QuestDailyInven* row = FindRow(data.questDailyInven, questNo);
    return quest && row && !row->rewarded && row->count >= quest->QuestCount;
}

const AchievementProgress* FindProgress(const GameData& data, int achievementId) {
    const auto row = std::ranges::find(data.achievementProgress, achievementId, &AchievementProgress::achievementId);
    return row != data.achievementProgress.end() ? &*row : nullptr;
}

// The value replaces the stored count and is not added to it. A specific achievement must still
// belong to the category, but may already be claimed. If nothing fits, no row is made.
void SetProgress(const RuleBook& rules, GameData& data, std::string_view category, int value, int specificId) {
    std::optional<int> chosen;
    for (const AchievementList& achievement : rules.achievementDict) {
        const int id = achievement.AchievementId;
        const bool fits = specificId != 0 ? id == specificId : !IsClaimed(data, id);
        // Keeps the lowest id whatever the catalogue order: of 12, 10 and 11 with 10 claimed, 11
        // is chosen.
        if (achievement.Category == category && fits) chosen = std::min(id, chosen.value_or(id));
    }
    if (chosen) ProgressRow(data, *chosen).currentCount = value;
}

bool CanClaimAchievement(const RuleBook& rules, const GameData& data, int achievementId) {
    const AchievementList* achievement = rules.achievementDict.Find(achievementId);
    const AchievementProgress* progress = FindProgress(data, achievementId);
    return achievement && progress && !progress->rewarded && progress->currentCount >= achievement->GoalCount;
}

// Does not check the goal, so call CanClaimAchievement first. An id outside the catalogue is
// ignored.
void MarkAchievementClaimed(const RuleBook& rules, GameData& data, int achievementId) {
    const AchievementList* achievement = rules.achievementDict.Find(achievementId);
    if (!achievement) return;
    AchievementProgress& progress = ProgressRow(data, achievementId);
    progress.rewarded = true;
    const int next = achievement->NextAchievementId;
    if (next != AchievementInfo::kEndOfChain && !FindProgress(data, next)) {
        // If goals of 10 and 50 are chained and the first is claimed at 12, the second starts at
        // 12. An existing row keeps its own count. The push can move the vector, so progress must
        // not be used after it.
        data.achievementProgress.push_back({next, progress.currentCount});
    }
}

// LevelUp is measured by the level worked out from the experience, but the three stats by their
// raw experience.
std::vector<Counter> Counters(const RuleBook& rules, const GameData& data) {
    return {
        {"MonsterKill", data.killMonsterTotal},
        {"CollectCube", data.collectCubeTotal},
        {"BossKill", data.killBossTotal},
        {"CollectCandy", data.collectCandyTotal},
        {"LevelUp", rules.expToLevelingUserExp(data.safe_userExp())},
        {"StatUpLife", data.safe_userHpLevelExp()},
        {"StatUpSpeed", data.safe_userSpeedLevelExp()},
        {"StatUpBooster", data.safe_userBoosterLevelExp()},
    };
}

std::vector<AchievementProgress> Pending(const RuleBook& rules, const GameData& data) {
    const std::vector<Counter> counters = Counters(rules, data);
    std::vector<AchievementProgress> pending;
    for (const AchievementList& achievement : rules.achievementDict) {
        const auto counter = std::ranges::find(counters, achievement.Category, &Counter::category);
        // A category without a counter can never be pending, whatever its stored row says.
        if (counter == counters.end() || counter->value < achievement.GoalCount) continue;
        if (!IsClaimed(data, achievement.AchievementId)) pending.push_back({achievement.AchievementId, counter->value});
    }
    return pending;
}

// Looking at stored rows is enough, because neither kind can be claimed without one.
bool AnyClaimable(const RuleBook& rules, const GameData& data) {
    return std::ranges::any_of(data.questDailyInven,
                               [&](const auto& row) { return CanClaimDaily(rules, data, row.no); }) ||
           std::ranges::any_of(data.achievementProgress,
                               [&](const auto& row) { return CanClaimAchievement(rules, data, row.achievementId); });
}

}  // namespace Quests
