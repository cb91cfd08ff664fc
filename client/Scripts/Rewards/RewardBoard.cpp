/*
 * Rebuilds the reward ladder of the stage in curstage. GetRewardList writes the popup's title and
 * best score, then joins each step's claim state with the reward at the same position in the
 * ladder and hands both to FillRow.
 */
#include "client/Scripts/Rewards/RewardBoard.h"

#include <fmt/core.h>

#include <algorithm>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/rewardList.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RewardBoard, reward_list);

namespace {

const engine::Color kClaimedTitle{0.77f, 0.77f, 0.77f, 1};

void FillRow(const engine::Object& row, const DataInfo::StageRewarded& step, const DataInfo::RewardEntry& reward) {
    rewardList& record = row.Need<rewardList>();
    record.stage = step.stage;
    record.reward_idx = step.no;
    record.reward_count = reward.candy;
    record.reward_score = reward.score;

    engine::Label& subject = row.Child("txt_subject")->Need<engine::Label>();
    subject.text = Localized(fmt::format("stage_reward_{}", reward.score));
    if (step.rewarded) subject.color = kClaimedTitle;
    // A score equal to the goal counts as reached. Just one of the three buttons shows: the
    // claimed one whatever the score, or else the one that fits the score.
    const bool reached = Game().BestScore(step.stage) >= reward.score;
    row.Child("btn_rewarded")->SetActive(step.rewarded);
    row.Child("btn_avail")->SetActive(!step.rewarded && reached);
    row.Child("btn_disavail")->SetActive(!step.rewarded && !reached);
}

}  // namespace

void RewardBoard::GetRewardList() {
    const int stage = Data().curstage;
    const std::span<const DataInfo::RewardEntry> reward_title = Data().ScoreLadder(stage);
    object().DestroyChildren();

    const engine::Object* popup = world().Need("UI_Lobby/Popups/RewardPopup");
    // The planet is counted from 0, so planet 0 is shown as 1.
    SetText(*popup, "StageTitle/title",
            fmt::format("STAGE {}-{}", Game().planet + 1, RuleBook::CalculateStageGroup(stage).stage));
    engine::Object* loading = object().parent()->parent()->Child("loading");
    loading->SetActive(true);
    // A best score below 0 is shown as 0.
    SetText(*popup, "MyRank/txt_myscore", engine::FormatGrouped(std::max(Game().BestScore(stage), 0)));

    // Works on a copy, as the steps are filtered and reordered below and the game data must keep
    // its own order.
    std::vector<DataInfo::StageRewarded> steps = Data().rewardCompleteMode1Dict[stage];
    // The number is an index into the ladder. With 3 rewards, 0 to 2 stay and -1 or 3 are dropped,
    // which must happen before the rows are made.
    std::erase_if(steps, [&](const auto& step) { return step.no < 0 || step.no >= std::ssize(reward_title); });
    // Both groups keep their order: if step 0 is claimed, steps 0, 1, 2 become 1, 2, 0.
    std::ranges::stable_partition(steps, [](const DataInfo::StageRewarded& step) { return !step.rewarded; });
    for (const DataInfo::StageRewarded& step : steps)
        FillRow(*world().Instantiate(reward_list, &object()), step, reward_title[step.no]);
    loading->SetActive(false);
}
