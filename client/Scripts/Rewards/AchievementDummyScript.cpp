/*
 * Shows the current link of an achievement chain and claims its reward. AchievementId has to be
 * set before UIUpdate, which copies that link's catalogue entry and fills the row from it. A claim
 * queues a write; its reply is booked from a copy of the link, and ShowNextLink then moves the row
 * on through UIUpdate.
 */
#include "client/Scripts/Rewards/AchievementDummyScript.h"

#include "client/Scripts/Data/Model/Quests.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/LobbyManager.h"
#include "client/Scripts/Rewards/RewardEffects.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(AchievementDummyScript, title, txt_rewardcount, rewardImgParent, BtnAchievementReward, thumbParent);
ENGINE_HANDLERS(AchievementDummyScript, OnClickAchievementReward);

void AchievementDummyScript::OnCreate() { lobbyManager = world().Find<LobbyManager>(); }

void AchievementDummyScript::UIUpdate() {
    const AchievementInfo::AchievementList* found = Data().achievementDict.Find(AchievementId);
    if (!found) return;
    achievementInfo = *found;
    const std::string& category = achievementInfo.Category;
    // The goal stands between two translated halves, since languages place the number differently.
    SetText(title, Localized("achievement_title_L_" + category) + std::to_string(achievementInfo.GoalCount) +
                       Localized("achievement_title_R_" + category));
    SetText(txt_rewardcount, std::to_string(achievementInfo.RewardCount));
    ShowImage(*rewardImgParent, achievementInfo.RewardType);
    ShowImage(*thumbParent, category);

    const DataInfo::AchievementProgress* progress = Quests::FindProgress(Game(), AchievementId);
    // No progress entry counts as 0. With a goal of 10, a count of 9 hides the button and 10 shows
    // it.
    BtnAchievementReward->SetActive((progress ? progress->currentCount : 0) >= achievementInfo.GoalCount);
}

void AchievementDummyScript::OnClickAchievementReward() {
    using DataInfo::SetCommonTypeCountResult;
    // The claim check comes first, so a press that fails it leaves available true. The exchange
    // then lets one press through and stops the next until Reopen.
    if (!Quests::CanClaimAchievement(Data(), Game(), AchievementId) || !std::exchange(available, false)) return;
    PressFeedback(BtnAchievementReward);
    SetPressable(BtnAchievementReward.Get(), false);

    // The link and the lobby are copied into the callback, so the booking needs nothing from this
    // row, which may have been destroyed or moved on by the time the reply comes.
    const auto book = [claimed = achievementInfo, lobby = lobbyManager](const SetCommonTypeCountResult& reply) {
        CreditSweets(reply.type, reply.count);
        Quests::MarkAchievementClaimed(Data(), Game(), claimed.AchievementId);
        ShowReward(claimed.RewardType, "UI_Lobby");
        if (lobby) lobby->QuestCompleteCheck();
    };
    QueueWrite<SetCommonTypeCountResult>(Data().url_saveDataAchievementReward, {{"achievementId", AchievementId}},
                                         {.apply = book,
                                          .show = WhileAlive(&AchievementDummyScript::ShowNextLink),
                                          .failed = WhileAlive(&AchievementDummyScript::Reopen)});
}

void AchievementDummyScript::ShowNextLink() {
    if (achievementInfo.NextAchievementId == AchievementInfo::kEndOfChain) return object().Destroy();
    AchievementId = achievementInfo.NextAchievementId;
    UIUpdate();
    // The claim left the button disabled, so the new link has to open it again. Whether it is
    // visible has just been decided by UIUpdate.
    Reopen();
}

void AchievementDummyScript::Reopen() {
    available = true;
    SetPressable(BtnAchievementReward.Get(), true);
}
