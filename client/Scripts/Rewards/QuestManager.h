#pragma once

#include "client/Scripts/Data/Model/Quests.h"
#include "engine/scene/Component.h"

// Keeps the daily-quest counters and the achievement progress of the game data, for the whole run. It holds nothing
// itself and sends nothing.
class QuestManager final : public engine::Component {
public:
    static inline engine::Handle<QuestManager> instance;

    // Counts an action that the Ledger has just booked.
    void Count(const Quests::Tally& tally);
    void UpdateDailyQuest(int questNo, int addCount);
    // Sets, and does not add. With specificId 0, the category's first unclaimed achievement gets the value.
    void UpdateAchievementProgress(std::string_view category, int progressValue, int specificId);

private:
    void OnCreate() override;
};
