#pragma once

#include "client/Scripts/Stage/Combat/SkillButton.h"

// The button of one of the character's skills. On a desktop its number key works too.
class SkillUse : public SkillButton {
public:
    // The rule book's name for a skill type; empty for an unknown one.
    static std::string NameOf(int skillType);

    void UseSkill() override;

    // 1 attack, 2 healing, 3 spin, 4 top-down.
    int skillType = 0;
    std::string skillTypeString;

private:
    void OnStart() override;
    void OnFrame() override;
};
