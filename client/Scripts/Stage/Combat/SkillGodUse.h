#pragma once

#include "client/Scripts/Stage/Combat/SkillButton.h"

// The button that summons a god. It does nothing for a god that the player does not own.
class SkillGodUse : public SkillButton {
public:
    void UseSkill() override;

    int GodNo = 0;

private:
    void OnStart() override;
};
