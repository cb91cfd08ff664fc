/*
 * Hands the tally of an action to the Quests functions, adding to the daily counters but replacing
 * the achievement values with new totals.
 */
#include "client/Scripts/Rewards/QuestManager.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(QuestManager);

void QuestManager::OnCreate() {
    // A manager that cannot claim the instance removes its own object, so the first one stays in
    // charge.
    if (!engine::ClaimInstance(instance, this)) object().Destroy();
}

void QuestManager::Count(const Quests::Tally& tally) {
    for (const auto& [quest, count] : tally.daily) UpdateDailyQuest(quest, count);
    for (const auto& [category, total] : tally.achievements) UpdateAchievementProgress(category, total, 0);
}

void QuestManager::UpdateDailyQuest(int questNo, int addCount) {
    Quests::AddToDaily(Data(), Game(), questNo, addCount);
}

void QuestManager::UpdateAchievementProgress(std::string_view category, int progressValue, int specificId) {
    Quests::SetProgress(Data(), Game(), category, progressValue, specificId);
}
