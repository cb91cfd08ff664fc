#pragma once

#include "client/Scripts/Data/Model/Catalogues.h"
#include "engine/scene/World.h"

class SelectGoditem;

// One god's page of the carousel: its grade, its skill's figures, and the buttons that buy, level, equip and unequip
// it.
class GodDummyScript : public engine::Component {
public:
    // Fills the page. The carousel calls it once.
    void SetGod(const GodInfo::GodList& god);

    void OnClickPurchase();
    void OnClickLevelup();
    void OnClickSummon();
    void OnClickUnSummon();

    // What follows the figure of a skill of that type.
    static const char* AddTextLast(int skillType);

    int godNo = 0;
    engine::Handle<engine::Object> BtnPurchase, BtnSummon, BtnUnSummon, BtnLevelup, txt_cost, Grade;

private:
    void OnStart() override;
    void ShowGrade();
    void GetGodStatusToLevel();
    void Refresh();
    void SendEquip(bool equip);
    // Lets the purchase be pressed again after a write that failed.
    void Reopen();
    // A reply's callback that works on this god's page as it is by then.
    template <class Change>
    auto OnCurrentPage(Change change);

    GodInfo::GodList godInfo;
    engine::Handle<SelectGoditem> list_;
    engine::Handle<engine::Object> levelupDetail;
};
