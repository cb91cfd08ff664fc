/*
 * Turns a press on a ladder row into one server claim, with the numbers taken from the rewardList
 * on the parent object. The reply books the candy and removes the row. While a claim is under way
 * avaliable is false, and a failure sets it back.
 */
#include "client/Scripts/Rewards/rewardListBtn.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/RewardEffects.h"
#include "client/Scripts/Rewards/rewardList.h"
#include "client/Scripts/Tutorial/TutorialPoint.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(rewardListBtn);

namespace {

// The step of the tutorial that points at the very first score reward.
constexpr int kClaimLesson = 9;

}  // namespace

void rewardListBtn::OnStart() {
    const rewardList& row = object().parent()->Need<rewardList>();
    if (row.stage == 1 && row.reward_idx == 0) object().Add<TutorialPoint>().tutorialIds = {kClaimLesson};
}

void rewardListBtn::OnPointerDown(engine::PointerEvent&) {
    using DataInfo::SetCommonCountResult;
    PressFeedback(&object());
    const rewardList& row = object().parent()->Need<rewardList>();
    const DataInfo::StageRewarded* step = FindRow(Data().rewardCompleteMode1Dict[row.stage], row.reward_idx);
    // The exchange stands last because it changes the flag: a press that fails an earlier test
    // leaves the button usable. For a reward_score of 500, a best score of 499 stops here and 500
    // passes.
    if (!step || step->rewarded || Game().BestScore(row.stage) < row.reward_score || !std::exchange(avaliable, false))
        return;

    const engine::Form form{{"planet", Game().planet},
                            {"stage", row.stage},
                            {"reward_idx", row.reward_idx},
                            {"reward_score", row.reward_score},
                            {"reward_count", row.reward_count}};
    // Holds copies of the two numbers and not the row, because the claim must be booked even if
    // the row is gone by then.
    const auto book = [stage = row.stage, no = row.reward_idx](const SetCommonCountResult& reply) {
        Book().ClaimStageReward(stage, no, reply.count);
        Data().InitStageReward();
        ShowReward(Currency::kCandy, "UI_Lobby", CommonLibrary::kCandy);
    };
    QueueWrite<SetCommonCountResult>(Data().url_saveDataRewardStage, form,
                                     {
                                         .apply = book,
                                         .show = WhileAlive([this](const auto&) { object().parent()->Destroy(); }),
                                         .failed = WhileAlive([this] { avaliable = true; }),
                                     });
}
