/*
 * Opens the daily quests in order: server time, countdown, reset request, rows. The rows wait for
 * the reply to the reset, so that they are not filled from the counters of the day before.
 */
#include "client/Scripts/Rewards/SelectDailyQuestDailyList.h"

#include "client/Scripts/Data/Model/Quests.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lobby/LobbyManager.h"
#include "client/Scripts/Rewards/DailyCountdown.h"
#include "client/Scripts/Rewards/QuestDailyDummyScript.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SelectDailyQuestDailyList, questGroup_list, txt_resetDailyTime);

engine::Routine SelectDailyQuestDailyList::Open() {
    object().DestroyChildren();
    const std::optional<TimeStamp::Time> getServerTime = co_await Data().GetCurrentTime();
    if (!getServerTime) co_return Toast("alert_servererror");
    // Started on its own and not awaited, because the countdown loops without end and the reset
    // below would not be reached.
    Run(CountDownToReset(txt_resetDailyTime, *getServerTime));

    const auto reset = [](const DataInfo::SetCommonResult&) {
        Quests::ResetDailyIfDue(Data(), Game());
        LobbyManager::RefreshQuestBadge();
    };
    QueueWrite<DataInfo::SetCommonResult>(Data().url_resetQuestDailyReward,
                                          {{"userTimeZoneFlag", Data().userTimeZoneFlag}},
                                          {.apply = reset, .show = WhileAlive(&SelectDailyQuestDailyList::BuildRows)});
}

void SelectDailyQuestDailyList::BuildRows() {
    // Cleared again because Open waits on the server, and an overlapping call may have built rows
    // meanwhile.
    object().DestroyChildren();
    for (const QuestDailyInfo::QuestDailyList& quest : Data().questDailyDict) {
        world().Instantiate(questGroup_list, &object())->Need<QuestDailyDummyScript>().QuestNo = quest.No;
    }
}
