#pragma once

#include "client/Scripts/Data/Model/Catalogues.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

class SelectPetitem;

// One pet's card, with the buttons that buy, equip and unequip it and the one that opens the shared level-up popup.
class petDummyScript : public engine::Component {
public:
    void OnClickPurchase();
    void OnClickLevelup();
    void OnClickSummon();
    void OnClickUnSummon();
    void UI_InfoPopUpShow(const std::string& name);

    int petNo = -1;
    engine::Handle<engine::Object> BtnPurchase, BtnSummon, BtnUnSummon, BtnLevelup;

private:
    void OnStart() override;
    int Level() const;
    void SendEquip(bool equip);
    // Fills the popup for this pet and lets its button be pressed once.
    void PetInfoUIupdate();
    void OnUpgradeButtonClick(int petno);
    // Lets the popup's button send one level-up for this pet.
    void ListenToUpgrade();
    void Server_saveDataPetUpgrade(int petno);
    void ShowLevelGained();
    // Lets the purchase be pressed again after a write that failed.
    void Reopen();

    PetInfo::PetList petInfo;
    engine::Handle<SelectPetitem> grid_;
    engine::Handle<engine::Object> PopupUpgrade;
    engine::Handle<engine::Button> UpgradeButton;
};
