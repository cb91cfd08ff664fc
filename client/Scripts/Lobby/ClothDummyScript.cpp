/*
 * Handles the buttons of one costume row. A press is checked against the local inventory, and a
 * purchase also against the candy balance, before a server write is queued; apply books the result
 * and show redraws the list. The list is found through the row's parent, so a row must sit
 * directly under it.
 */
#include "client/Scripts/Lobby/ClothDummyScript.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Lobby/CharacterChangeManager.h"
#include "client/Scripts/Lobby/SelectClothitem.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ClothDummyScript, BtnPurchase, BtnSummon, BtnUnSummon);
ENGINE_HANDLERS(ClothDummyScript, OnClickPurchase, OnClickSummon, OnClickUnSummon);

void ClothDummyScript::OnStart() {
    // Looked up and copied once, so clothNo has to be set before this runs.
    if (const ClothInfo::ClothList* listed = Data().clothDict.Find(clothNo)) clothInfo = *listed;
}

SelectClothitem& ClothDummyScript::List() const { return object().parent()->Need<SelectClothitem>(); }

void ClothDummyScript::OnClickPurchase() {
    PlayClick();
    if (FindRow(Game().clothInven, clothNo)) return;
    if (Game().safe_userCandy() < clothInfo.Candy) return ShowPopup("UI_Shop");
    // Switched off before sending, so that a second press cannot send the purchase again.
    SetPressable(BtnPurchase.Get(), false);
    Server_saveDataClothBuy();
}

// The replies go to the list, which outlives its rows.
void ClothDummyScript::Server_saveDataClothBuy() {
    SelectClothitem* list = &List();
    const auto show = [list](const auto& reply) {
        list->UpdateUIclothList(reply.cloth_no);
        RefreshTopBar(CommonLibrary::kCandy);
        // The summary is refreshed only if the world has one.
        if (auto* summary = list->world().Find<CharacterChangeManager>()) summary->statUIRefresh();
    };
    // The failure callback is tied to the row, not the list, because Reopen touches the row's own
    // button.
    QueueWrite<DataInfo::BuyClothResult>(
        Data().url_saveDataClothBuy, {{"cloth_no", clothInfo.No}},
        {.apply = [](const auto& reply) { Book().BuyCloth(reply.cloth_no, reply.count); },
         .show = list->WhileAlive(show),
         .failed = WhileAlive(&ClothDummyScript::Reopen)});
}

void ClothDummyScript::Reopen() { SetPressable(BtnPurchase.Get(), true); }

void ClothDummyScript::Equip(bool wear) {
    PlayClick();
    // Only an owned costume can be put on or taken off.
    if (!FindRow(Game().clothInven, clothNo)) return;
    SelectClothitem* list = &List();
    // The number is copied, so the callback does not need the row.
    const auto show = [list, no = clothNo](const auto&) {
        list->UpdateUIclothList(no);
        list->SetDefaultCharacter();
    };
    QueueWrite<DataInfo::SetCommonResult>(
        Data().url_saveDataClothEquip, {{"cloth_no", clothNo}, {"equip", wear ? "1" : "0"}},
        {.apply = [no = clothNo, wear](const auto&) { Book().EquipCloth(no, wear); }, .show = list->WhileAlive(show)});
}
