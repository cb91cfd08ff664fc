/*
 * Sells one skill upgrade. OnStart copies the catalogue entry for skillNo, which must therefore be
 * set before it runs, and UpdateUI shows either the purchase button or the owned mark. A press
 * passes the local checks and queues a write, whose reply is booked before the row shows it as
 * owned.
 */
#include "client/Scripts/Lobby/SkillDummyScript.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SkillDummyScript, skillNo, BtnPurchase);
ENGINE_HANDLERS(SkillDummyScript, OnClickPurchase);

void SkillDummyScript::OnStart() {
    Owned = object().Child("Owned");
    txt_cost = object().Child("BtnPurchase/txt_cost");
    const SkillInfo::SkillList* listed = Data().skillDict.Find(skillNo);
    // An upgrade that the server does not list cannot be had.
    if (!listed) return object().SetActive(false);
    skillInfo = *listed;
    skillCost = skillInfo.Cube;
    LevelRequire = skillInfo.LevelRequire;
    SetText(txt_cost, std::to_string(skillCost));
    SetText(object(), "txt_require", LevelText(LevelRequire));
    UpdateUI();
}

void SkillDummyScript::UpdateUI() {
    const bool owned = FindRow(Game().skillInven, skillNo);
    Owned->SetActive(owned);
    BtnPurchase->SetActive(!owned);
    // This also ends the wait after a purchase that went through, where the button is hidden by
    // then.
    Reopen();
}

void SkillDummyScript::OnClickPurchase() {
    Bounce(BtnPurchase);
    PlayOwnSound(object());
    if (FindRow(Game().skillInven, skillNo)) return;
    // The exact price is enough: at a cost of 30, 30 cubes pass and 29 open the popup.
    if (Game().safe_userSugar() < skillCost) return ShowPopup("UI_Shop_Cube");
    if (!available || !Data().CanLearnSkill(Game(), skillInfo)) return Toast("alert_skillupgrade");

    // Closed before the write is queued, so a second press meanwhile gets the toast and sends
    // nothing.
    available = false;
    SetPressable(BtnPurchase.Get(), false);
    const auto show = [this](const auto&) {
        RefreshTopBar();
        UpdateUI();
    };
    QueueWrite<DataInfo::BuySkillLevelUpResult>(
        Data().url_saveDataSkillLevelUp, {{"skill_no", skillNo}},
        {.apply = [](const auto& reply) { Book().BuySkill(reply.skill_no, reply.count); },
         .show = WhileAlive(show),
         .failed = WhileAlive(&SkillDummyScript::Reopen)});
}

void SkillDummyScript::Reopen() {
    available = true;
    SetPressable(BtnPurchase.Get(), true);
}
