/*
 * Skips tutorial steps whose lesson can no longer be done. OnFrame looks up the current step's
 * check and advances by one when it fails; steps without a check are left alone.
 */
#include "client/Scripts/Tutorial/TutorialPreconditions.h"

#include <map>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Tutorial/TutorialManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(TutorialPreconditions);

namespace {

constexpr int kFirstSkill = 100;
constexpr int kStepToGods = 21;

bool CanClaimFirstReward() {
    const auto ladder = Data().ScoreLadder(1);
    // A missing row or an empty ladder counts as nothing to claim, so the step is skipped.
    const DataInfo::StageRewarded* first = FindRow(Data().rewardCompleteMode1Dict[1], 0);
    return Data().curstage == 1 && first && !first->rewarded && !ladder.empty() &&
           Game().BestScore(1) >= ladder[0].score;
}

bool CanLearnFirstSkill() { return Data().skillDict.Find(kFirstSkill) && !FindRow(Game().skillInven, kFirstSkill); }

template <class Rows>
bool CanSummonFirstOf(const Rows& owned) {
    // The first pet or god must be owned and not yet equipped.
    return std::ranges::any_of(owned, [](const auto& row) { return row.no == 0 && !row.equip; });
}

const std::map<int, bool (*)()> kPreconditions = {
    {9, CanClaimFirstReward},
    {15, CanLearnFirstSkill},
    {18, [] { return CanSummonFirstOf(Game().petInven); }},
    {22, [] { return CanSummonFirstOf(Game().safe_godInven()); }},
};

}  // namespace

void TutorialPreconditions::OnFrame() {
    const int step = Game().tutorial;
    // The lesson is on the first god's page, wherever the player last left the carousel.
    if (step == kStepToGods) Data().curgod = 0;
    const auto precondition = kPreconditions.find(step);
    // With the first pet already equipped, step 18 fails its check and becomes 19.
    if (precondition != kPreconditions.end() && !precondition->second()) TutorialManager::Advance(step + 1);
}
