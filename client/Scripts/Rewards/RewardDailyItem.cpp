/*
 * Draws one calendar day and claims it. OnEnable draws at once with whatever time RewardDailyTime
 * holds, and OnFrame draws again when the server's time has come. A press queues a write whose
 * reply credits the reward and marks the calendar.
 */
#include "client/Scripts/Rewards/RewardDailyItem.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/RewardDailyTime.h"
#include "client/Scripts/Rewards/RewardEffects.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RewardDailyItem, reward_day, rewardDailyTime);
ENGINE_HANDLERS(RewardDailyItem, btnClickReward);

void RewardDailyItem::OnEnable() {
    IsServerTimeGet = false;
    if (!rewardDailyTime) rewardDailyTime = world().Find<RewardDailyTime>();
    SetUpReward();
}

void RewardDailyItem::OnFrame() {
    // Polls until the clock has its answer, then rests until the slot is next enabled.
    if (IsServerTimeGet || !rewardDailyTime->GetServerTimeGetSuccess()) return;
    IsServerTimeGet = true;
    SetUpReward();
}

void RewardDailyItem::SetUpReward() {
    DataInfo::GameData& game = Game();
    const TimeStamp::Time getServerTime = rewardDailyTime->serverTime;
    // A stamp that cannot be read is replaced by the clock's time, so that the reset test below
    // has a valid one.
    if (!TimeStamp::Parse(game.dailyReward)) game.dailyReward = TimeStamp::Format(getServerTime);
    // With dailyDay 3, day 3 can be claimed once a reset is due, days 1 and 2 show as complete,
    // and day 4 shows neither.
    available = game.dailyDay == reward_day &&
                TimeStamp::IsResetDue(game.dailyReward, getServerTime, Data().GetServerUtcOffset);
    ShowState(available, game.dailyDay > reward_day);
}

void RewardDailyItem::ShowState(bool claimable, bool claimed) {
    engine::Animation& glow = object().Child("effect_circle")->Need<engine::Animation>();
    if (claimable) {
        glow.Play();
    } else {
        glow.Stop();
    }
    object().Child("rewardComplete")->SetActive(claimed);
}

void RewardDailyItem::btnClickReward() {
    // The day is tested first, so a press on the wrong day leaves available as it was.
    if (Game().dailyDay != reward_day || !std::exchange(available, false)) return;
    Bounce(&object());
    PlayOwnSound(object());
    Server_saveDataRewardDaily();
}

void RewardDailyItem::Server_saveDataRewardDaily() {
    const auto book = [](const DataInfo::RewardDataResult& reply) {
        CreditSweets(reply.type, reply.count);
        Book().MarkCalendarClaimed(Data().LastServerTime());
        ShowReward(reply.type, "UI_Lobby");
    };
    // The press has cleared available, so after a failure SetUpReward works it out again, which
    // lets a day that is still due be claimed.
    QueueWrite<DataInfo::RewardDataResult>(Data().url_saveDataRewardDaily,
                                           {{"day", reward_day}, {"userTimeZoneFlag", Data().userTimeZoneFlag}},
                                           {.apply = book,
                                            .show = WhileAlive([this](const auto&) { ShowState(false, true); }),
                                            .failed = WhileAlive(&RewardDailyItem::SetUpReward)});
}
