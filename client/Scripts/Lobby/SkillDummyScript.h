#pragma once

#include "client/Scripts/Data/Model/Catalogues.h"
#include "engine/scene/Component.h"

// One row of the skill shop: an upgrade that can be bought once, after the one before it in its chain.
class SkillDummyScript : public engine::Component {
public:
    int skillNo = 0;
    engine::Handle<engine::Object> BtnPurchase;

    void UpdateUI();
    void OnClickPurchase();

private:
    void OnStart() override;
    void Reopen();

    engine::Handle<engine::Object> Owned, txt_cost;
    SkillInfo::SkillList skillInfo;
    int skillCost = 0;
    int LevelRequire = 0;
    bool available = true;
};
