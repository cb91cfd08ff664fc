/*
 * Fetches the server's time, publishes it to the day slots and then counts down on its own label
 * while no reward is due.
 */
#include "client/Scripts/Rewards/RewardDailyTime.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/DailyCountdown.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RewardDailyTime, title);

engine::Routine RewardDailyTime::LoadServerTimeAndStartCountdown() {
    serverTimeGetSuccess = false;
    const std::optional<TimeStamp::Time> now = co_await Data().GetCurrentTime();
    // The success flag stays false here, so the slots go on waiting.
    if (!now) co_return Toast("alert_servererror");
    // Set before the flag, because the slots read this time once the flag is true.
    serverTime = *now;
    serverTimeGetSuccess = true;
    co_await UpdateTimeRemaining();
}

engine::Routine RewardDailyTime::UpdateTimeRemaining() {
    std::string& stamp = Game().dailyReward;
    if (stamp.empty()) stamp = DataInfo::kDefaultStamp;
    const bool waiting =
        TimeStamp::Parse(stamp) && !TimeStamp::IsResetDue(stamp, serverTime, Data().GetServerUtcOffset);
    title->SetActive(waiting);
    SetText(&object(), "");
    if (waiting) co_await CountDownToReset(&object(), serverTime);
}
