#pragma once

#include "engine/scene/World.h"

// The achievements' panel: for each category, the link of its chain that the player is working on.
class SelectAchievementList final : public engine::Component {
public:
    engine::Prefab achievementGroupPrefab;

private:
    void OnEnable() override;
};
