#pragma once

#include <vector>

#include "engine/scene/Component.h"

// Covers the skill slots that the user level has not opened yet. One opens every five levels.
class SkillManager : public engine::Component {
public:
    // Slots count from 0.
    bool IsLocked(int slot) const;
    void LockBgUIUpdate();

    std::vector<engine::Handle<engine::Object>> LockBg;
    int playerLevel = 0;

private:
    void OnEnable() override;
};
