#pragma once

#include "engine/scene/World.h"

// The daily quests' panel. Whenever it is shown it reads the server's clock, has both sides apply a reset that is due,
// and then lists every quest.
class SelectDailyQuestDailyList final : public engine::Component {
public:
    engine::Prefab questGroup_list;
    engine::Handle<engine::Object> txt_resetDailyTime;

private:
    void OnEnable() override { Run(Open()); }
    engine::Routine Open();
    void BuildRows();
};
