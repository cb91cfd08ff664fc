/*
 * Rebuilds the achievement panel each time it is enabled, with one row for each category that
 * still has something to claim. The catalogue is walked once for the categories, and CurrentLink
 * walks it again to pick the link each row starts from.
 */
#include "client/Scripts/Rewards/SelectAchievementList.h"

#include <set>

#include "client/Scripts/Data/Model/Quests.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Rewards/AchievementDummyScript.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SelectAchievementList, achievementGroupPrefab);

namespace {

// The lowest unclaimed link that has progress, or else the lowest that has none.
std::optional<int> CurrentLink(const std::string& category) {
    // Pairs sort by the flag first, and false marks a link with progress. Link 4 with progress and
    // link 2 without give (false, 4) before (true, 2), so 4 is chosen.
    std::set<std::pair<bool, int>> unclaimed;
    for (const AchievementInfo::AchievementList& link : Data().achievementDict) {
        const DataInfo::AchievementProgress* progress = Quests::FindProgress(Game(), link.AchievementId);
        if (link.Category == category && !(progress && progress->rewarded))
            unclaimed.emplace(!progress, link.AchievementId);
    }
    return unclaimed.empty() ? std::nullopt : std::optional(unclaimed.begin()->second);
}

}  // namespace

void SelectAchievementList::OnEnable() {
    Data().AchievementListUpdate();
    object().DestroyChildren();
    std::set<std::string> listed;
    for (const AchievementInfo::AchievementList& achievement : Data().achievementDict) {
        // The insert fails for a category already met, so its later links make no second row.
        if (!listed.insert(achievement.Category).second) continue;
        const std::optional<int> link = CurrentLink(achievement.Category);
        // A category whose links are all claimed gets no row.
        if (!link) continue;
        AchievementDummyScript& row =
            world().Instantiate(achievementGroupPrefab, &object())->Need<AchievementDummyScript>();
        row.AchievementId = *link;
        row.UIUpdate();
    }
}
