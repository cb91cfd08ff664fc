/*
 * Runs one pet's card: buying the pet, equipping or unequipping it, and levelling it up through a
 * popup that the cards share. Purchase and equip clicks look at the player's rows first and then
 * queue a write, whose apply step books the change and whose show step has the grid redraw. The
 * popup has a single button, so the card that opens it notes its number in the grid's petInPopup
 * and puts its own listener on the button. When a level-up is answered, that number decides
 * whether the popup may still be touched.
 */
#include "client/Scripts/Companions/petDummyScript.h"

#include "client/Scripts/Companions/CompanionCard.h"
#include "client/Scripts/Companions/PetBehavior.h"
#include "client/Scripts/Companions/PetManager.h"
#include "client/Scripts/Companions/SelectPetitem.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

namespace {

using DataInfo::BuyPetResult;

constexpr int kTutorialStep = 18;
constexpr int kMaxLevel = 10;
constexpr float kFigureDrop = 100;
constexpr float kFigureScale = 350;

void ShowLevel(const engine::Object& panel, int level) {
    // Rounded to one decimal and never below 0.1: a wait of 2.34 becomes 23.4, then 23, and shows
    // as 2.3s, while 0.04 rounds to 0 and is raised to 0.1s.
    const float wait = std::max(0.1f, std::nearbyint(PetBehavior::PickupWait(level) * 10) / 10);
    SetText(panel, "txt_level", LevelText(level));
    SetText(panel, "txt_detail", Localized("title_pet_waittime") + " " + engine::FormatGeneral(wait) + "s");
}

}  // namespace

ENGINE_COMPONENT(petDummyScript, BtnPurchase, BtnSummon, BtnUnSummon, BtnLevelup);
ENGINE_HANDLERS(petDummyScript, OnClickPurchase, OnClickLevelup, OnClickSummon, OnClickUnSummon, UI_InfoPopUpShow);

void petDummyScript::OnStart() {
    // petNo must already hold a number from the catalogue, since the result is dereferenced at
    // once. The row is copied into the card.
    petInfo = *Data().petDict.Find(petNo);
    grid_ = object().GetInParents<SelectPetitem>();
    // The card lies in the content of the viewport of the list of the screen.
    PopupUpgrade = object().parent()->parent()->parent()->parent()->Child("Popups/Upgrade");
    UpgradeButton = &PopupUpgrade->Child("BtnUpgrade")->Need<engine::Button>();
    object().Child("img_pet_type")->SetActive(petInfo.Type == PetInfo::kRareType);
    if (petNo == 0) AnchorTutorial(object(), kTutorialStep, {350, 200}, {0, 0.5f});
}

void petDummyScript::UI_InfoPopUpShow(const std::string& name) { ShowPopup(name); }

// Works the level out from the exp in the player's row, so the pet must be owned. OnClickLevelup
// turns away a pet without a row before the popup can call this.
int petDummyScript::Level() const { return Data().expToLevelingPet(FindRow(Game().petInven, petNo)->exp); }

void petDummyScript::OnClickPurchase() {
    PlayClick();
    if (FindRow(Game().petInven, petNo)) return;
    if (Game().safe_userCandy() < petInfo.Candy) return ShowPopup("UI_Shop");
    // Switched off before the write is queued, so a second tap cannot buy the pet twice. A failed
    // write switches it back on through Reopen.
    SetPressable(BtnPurchase.Get(), false);
    QueueWrite<BuyPetResult>(Data().url_saveDataPetBuy, {{"pet_no", std::to_string(petNo)}},
                             {
                                 .apply =
                                     [](const BuyPetResult& reply) {
                                         Book().BuyPet(reply.pet_no, reply.count);
                                         RefreshTopBar();
                                     },
                                 .show =
                                     [grid = grid_](const BuyPetResult& reply) {
                                         // The closure holds the grid's handle instead of this
                                         // card, and tests it because the screen may be gone by
                                         // the time of the reply.
                                         if (grid) grid->UpdateUIpetList(reply.pet_no);
                                     },
                                 .failed = WhileAlive(&petDummyScript::Reopen),
                             });
}

void petDummyScript::Reopen() { SetPressable(BtnPurchase.Get(), true); }

void petDummyScript::OnClickSummon() {
    PlayClick();
    const DataInfo::PetInven* row = FindRow(Game().petInven, petNo);
    if (!row) return;
    // The limit on equipped pets matters only here; unequipping needs no room.
    HasRoomToEquip(Game().petInven, *row, RuleBook::kMaxEquippedPets) ? SendEquip(true) : Toast("alert_pet_equipcount");
}

void petDummyScript::OnClickUnSummon() {
    PlayClick();
    if (FindRow(Game().petInven, petNo)) SendEquip(false);
}

void petDummyScript::SendEquip(bool equip) {
    // The form and the closures below take copies of the pet's number and the wanted state, so
    // handling the reply does not depend on this card still existing.
    const engine::Form form{{"pet_no", std::to_string(petNo)}, {"equip", equip ? "1" : "0"}};
    QueueWrite<DataInfo::SetCommonResult>(Data().url_saveDataPetEquip, form,
                                          {
                                              .apply = [no = petNo, equip](const auto&) { Book().EquipPet(no, equip); },
                                              .show =
                                                  [grid = grid_, no = petNo](const auto&) {
                                                      if (grid) grid->UpdateUIpetList(no);
                                                  },
                                          });
}

void petDummyScript::OnClickLevelup() {
    PressFeedback(BtnLevelup.Get());
    if (!FindRow(Game().petInven, petNo)) return;
    engine::Object* holder = PopupUpgrade->Child("PetObject");
    // The holder is shared, so the figure of the pet shown before has to go first, or both would
    // stand in it.
    holder->DestroyChildren();
    PlacePetFigure(Data().FindPetObjects(petNo)->PetUI, *holder, kFigureDrop, kFigureScale);
    // Set before a level-up can be sent, because the handlers of its reply compare their pet with
    // this number.
    grid_->petInPopup = petNo;
    PetInfoUIupdate();
    PopupUpgrade->SetActive(true);
}

void petDummyScript::PetInfoUIupdate() {
    const int level = Level();
    const bool atTop = level >= kMaxLevel;
    SetText(*PopupUpgrade, "txt_title", Localized("pet_name_no_" + std::to_string(petNo)));
    SetText(*PopupUpgrade, "txt_curlevel", LevelText(level));
    SetText(*PopupUpgrade, "BtnUpgrade/btn_upgrade/txt_cubecount", std::to_string(Data().GetPetExpForNextLevel(level)));
    ShowLevel(*PopupUpgrade->Child("LevelPrev"), level);
    // At level 10 this fills the panel for level 11, which the next line then hides along with the
    // upgrade button below it.
    ShowLevel(*PopupUpgrade->Child("LevelNext"), level + 1);
    PopupUpgrade->Child("LevelNext")->SetActive(!atTop);
    PopupUpgrade->Child("BtnUpgrade")->SetActive(!atTop);
    PopupUpgrade->Child("txt_maxlevel")->SetActive(atTop);
    ListenToUpgrade();
}

void petDummyScript::ListenToUpgrade() {
    // The button may still carry the listener of another card. Left in place, one press would
    // level up both pets.
    UpgradeButton->onClick.ClearListeners();
    UpgradeButton->onClick.Add(WhileAlive([this] { OnUpgradeButtonClick(petNo); }));
}

void petDummyScript::OnUpgradeButtonClick(int petno) {
    PressFeedback(&UpgradeButton->object());
    // The sugar is held against the same number that PetInfoUIupdate writes on the button, and
    // having exactly that much is enough. When it falls short the listener stays, so the button
    // still works after a visit to the shop.
    if (Game().safe_userSugar() < Data().GetPetExpForNextLevel(Level())) return ShowPopup("UI_Shop_Cube");
    Server_saveDataPetUpgrade(petno);
}

void petDummyScript::Server_saveDataPetUpgrade(int petno) {
    // With no listener left, further presses send nothing until ListenToUpgrade runs again: after
    // the level is shown, after a failure, or when the popup is opened anew.
    UpgradeButton->onClick.ClearListeners();
    // By the time of the answer the popup may belong to another pet, which has its own listener, and the grid may
    // have been rebuilt.
    const auto onCardInPopup = [grid = grid_, petno](auto change) {
        return [grid, petno, change](const auto&... /*reply*/) {
            // If pet 3 is being upgraded and the popup is opened for pet 5 meanwhile, petInPopup
            // is 5, so the answer for pet 3 changes nothing on screen. CardOf finds the card that
            // stands for the pet now, not the one that sent the write.
            petDummyScript* card = grid && grid->petInPopup == petno ? grid->CardOf(petno) : nullptr;
            if (card) change(*card);
        };
    };
    QueueWrite<BuyPetResult>(Data().url_saveDataPetLevelUp, {{"pet_no", std::to_string(petno)}},
                             {
                                 .apply =
                                     [petno](const BuyPetResult& reply) {
                                         Book().LevelUpPet(petno, reply.count);
                                         RefreshTopBar(CommonLibrary::kSugar);
                                     },
                                 .show = onCardInPopup([](petDummyScript& card) { card.ShowLevelGained(); }),
                                 .failed = onCardInPopup([](petDummyScript& card) { card.ListenToUpgrade(); }),
                             });
}

void petDummyScript::ShowLevelGained() {
    if (!PopupUpgrade || !PopupUpgrade->IsActive()) return;
    // Besides the new figures, this restores the listener that was taken off when the level-up was
    // sent.
    PetInfoUIupdate();
    if (auto* petManager = world().Find<PetManager>()) petManager->ShowEffectLevelUpAndDestroy();
    AudioManager::Instance->Play2DSound(AudioManager::Instance->UI_Levelup);
}
