/*
 * Shows one daily quest and claims its reward. OnStart fills the row from the catalogue and the
 * player's counter, so the row is drawn once and does not follow later counts. A press queues a
 * write; the reply marks the quest as rewarded in the game data, and GetRewardComplete gives the
 * row its finished look.
 */
#include "client/Scripts/Rewards/QuestDailyDummyScript.h"

#include <fmt/core.h>

#include "client/Scripts/Data/Model/Quests.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/LobbyManager.h"
#include "client/Scripts/Rewards/RewardEffects.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"

ENGINE_COMPONENT(QuestDailyDummyScript, BarFilled, title, txt_completecount, txt_rewardcount, thumbParent,
                 rewardImgParent, BtnQuestReward, Complete);
ENGINE_HANDLERS(QuestDailyDummyScript, OnClickQuestReward);

namespace {

const engine::Color kClaimedRow{0, 0, 0, 0.2f};

// Turns the raw count into whole steps. With QuestCount 30 and MaxCount 3 a step is 10, so a count
// of 25 gives 2, and 45 gives 4, cut to 3. A MaxCount of 0, or one greater than QuestCount, makes
// the step 0 and the result 0, which avoids a division by zero.
int StepsDone(const QuestDailyInfo::QuestDailyList& quest, int count) {
    const int step = quest.MaxCount > 0 ? quest.QuestCount / quest.MaxCount : 0;
    return step > 0 ? std::min(count / step, quest.MaxCount) : 0;
}

}  // namespace

void QuestDailyDummyScript::OnStart() {
    lobbyManager = world().Find<LobbyManager>();
    // The entry is used without a null check, so QuestNo must be a number from the catalogue and
    // be set before OnStart. BuildRows takes it from there.
    questDailyInfo = *Data().questDailyDict.Find(QuestNo);
    SetText(title, Localized(fmt::format("quest_daily_title_{}", QuestNo)));
    SetText(txt_rewardcount, std::to_string(questDailyInfo.RewardCount));
    ShowImage(*thumbParent, questDailyInfo.ThumbType);
    ShowImage(*rewardImgParent, questDailyInfo.RewardType);

    const DataInfo::QuestDailyInven* row = FindRow(Game().questDailyInven, QuestNo);
    const int steps = row ? StepsDone(questDailyInfo, row->count) : 0;
    SetText(txt_completecount, fmt::format("{} / {}", steps, questDailyInfo.MaxCount));
    // More than 0 steps implies a MaxCount above 0, so the division is defined. The cast keeps the
    // fraction: 2 of 3 steps fill about 0.67 of the bar.
    BarFilled->fillAmount = steps > 0 ? static_cast<float>(steps) / questDailyInfo.MaxCount : 0;
    BtnQuestReward->Need<engine::Button>().interactable = Quests::CanClaimDaily(Data(), Game(), QuestNo);
    if (row && row->rewarded) GetRewardComplete();
}

void QuestDailyDummyScript::GetRewardComplete() {
    object().Need<engine::Image>().color = kClaimedRow;
    BtnQuestReward->SetActive(false);
    Complete->SetActive(true);
}

void QuestDailyDummyScript::OnClickQuestReward() {
    using DataInfo::SetCommonTypeCountResult;
    // The exchange runs only if the quest can be claimed, so a refused press does not use up
    // available.
    if (!Quests::CanClaimDaily(Data(), Game(), QuestNo) || !std::exchange(available, false)) return;
    PressFeedback(BtnQuestReward);
    SetPressable(BtnQuestReward.Get(), false);

    const auto book = [quest = questDailyInfo, lobby = lobbyManager](const SetCommonTypeCountResult& reply) {
        CreditSweets(reply.type, reply.count);
        // The counter is looked up when the reply arrives and not held from the press, and a
        // missing one is passed over.
        if (DataInfo::QuestDailyInven* row = FindRow(Game().questDailyInven, quest.No)) row->rewarded = true;
        ShowReward(quest.RewardType, "UI_Lobby");
        if (lobby) lobby->QuestCompleteCheck();
    };
    QueueWrite<SetCommonTypeCountResult>(Data().url_saveDataQuestDailyReward,
                                         {{"quest_no", QuestNo}, {"userTimeZoneFlag", Data().userTimeZoneFlag}},
                                         {.apply = book,
                                          .show = WhileAlive(&QuestDailyDummyScript::GetRewardComplete),
                                          .failed = WhileAlive(&QuestDailyDummyScript::Reopen)});
}

void QuestDailyDummyScript::Reopen() {
    available = true;
    SetPressable(BtnQuestReward.Get(), true);
}
