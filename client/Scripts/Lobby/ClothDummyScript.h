#pragma once

#include "client/Scripts/Data/Model/Catalogues.h"
#include "engine/scene/Component.h"

class SelectClothitem;

// One row of the wardrobe, with the requests that buy its costume, wear it and take it off.
class ClothDummyScript : public engine::Component {
public:
    int clothNo = 0;
    engine::Handle<engine::Object> BtnPurchase, BtnSummon, BtnUnSummon;

    void OnClickPurchase();
    void OnClickSummon() { Equip(true); }
    void OnClickUnSummon() { Equip(false); }
    void Server_saveDataClothBuy();

private:
    void OnStart() override;
    void Equip(bool wear);
    // Lets the purchase be pressed again after a write that failed.
    void Reopen();
    SelectClothitem& List() const;

    ClothInfo::ClothList clothInfo;
};
