/*
 * Gives out the rewards of the calendar, daily quests, achievements and mail. Each claim checks
 * that the reward is due, records it as taken, and only then passes it to call.Grant, so a
 * repeated request finds it gone. Quest and achievement rules live in Quests; the handlers here
 * supply the player's data and the refusals.
 */
#include <algorithm>

#include "client/Scripts/Data/Model/Quests.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

SetCommonTypeCountResult CalendarClaim(Call& call) {
    // The range also keeps the index below within the calendar: day 3 reads entry 2.
    const int day = call.request.Int("day", 1, static_cast<int>(call.economy.calendar.size()));
    Require(day == call.data.dailyDay, kNotEarned);
    // dailyReward is the time of the last claim, and until the next daily reset the day counts as
    // already had.
    Require(TimeStamp::IsResetDue(call.data.dailyReward, call.now, call.rules.GetServerUtcOffset), kAlreadyHad);
    call.Book().MarkCalendarClaimed(call.now);
    return call.Grant(call.economy.calendar[day - 1]);
}

SetCommonResult QuestReset(Call& call) {
    Quests::ResetDailyIfDue(call.rules, call.data);
    return {};
}

SetCommonTypeCountResult QuestClaim(Call& call) {
    const auto& quest = Found(call.rules.questDailyDict.Find(call.request.Int("quest_no")), kMalformed);
    // Resetting first means that progress from an earlier day cannot be claimed today.
    Quests::ResetDailyIfDue(call.rules, call.data);
    Require(Quests::CanClaimDaily(call.rules, call.data, quest.No), kNotEarned);
    // The pointer is used without a test, so this line depends on CanClaimDaily refusing a quest
    // that has no row.
    FindRow(call.data.questDailyInven, quest.No)->rewarded = true;
    return call.Grant({quest.RewardType, quest.RewardCount});
}

// The form carries the client's counters, but only the server's own count.
SetCommonResult AchievementSync(Call& call) {
    for (const AchievementProgress& reached : Quests::Pending(call.rules, call.data)) {
        const std::string& category = call.rules.achievementDict.Find(reached.achievementId)->Category;
        Quests::SetProgress(call.rules, call.data, category, reached.currentCount, reached.achievementId);
    }
    return {};
}

SetCommonTypeCountResult AchievementClaim(Call& call) {
    const auto& achievement = Found(call.rules.achievementDict.Find(call.request.Int("achievementId")), kMalformed);
    Require(Quests::CanClaimAchievement(call.rules, call.data, achievement.AchievementId), kNotEarned);
    Quests::MarkAchievementClaimed(call.rules, call.data, achievement.AchievementId);
    return call.Grant({achievement.RewardType, achievement.RewardCount});
}

// Letters expire here and not at the claim, so that whatever the mailbox shows can be claimed.
MailLetterList LetterList(Call& call) {
    // An end time that does not parse gives an empty optional, which compares as less than any
    // time, so such a letter is removed too. A letter ending exactly now stays.
    std::erase_if(call.account.letters,
                  [&](const MailLetter& letter) { return TimeStamp::Parse(letter.end_time) < call.now; });
    return {.letters = call.account.letters};
}

SetCommonTypeCountResult LetterClaim(Call& call) {
    std::vector<MailLetter>& letters = call.account.letters;
    const auto letter = std::ranges::find(letters, call.request.Int("letter_id"), &MailLetter::id);
    Require(letter != letters.end(), kNotOwned);
    // The reward is copied out because erasing the letter ends the iterator's use.
    const Reward reward{letter->reward_type, letter->count};
    letters.erase(letter);
    return call.Grant(reward);
}

}  // namespace

std::vector<Route> RewardRoutes() {
    return {
        {&ApiEndpoints::url_saveDataRewardDaily, "calendar/claim", CalendarClaim},
        {&ApiEndpoints::url_resetQuestDailyReward, "quest/reset", QuestReset},
        {&ApiEndpoints::url_saveDataQuestDailyReward, "quest/claim", QuestClaim},
        {&ApiEndpoints::url_setAchievementListUpdate, "achievement/sync", AchievementSync},
        {&ApiEndpoints::url_saveDataAchievementReward, "achievement/claim", AchievementClaim},
        {&ApiEndpoints::url_getLetterList, "mail/list", LetterList},
        {&ApiEndpoints::url_getLetterReward, "mail/claim", LetterClaim},
    };
}

}  // namespace server
