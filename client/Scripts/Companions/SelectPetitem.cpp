/*
 * Builds a card for each pet that has both art and a catalogue entry, and sets its buttons and
 * tint by what the player owns. UpdateUIpetList also works alone after a change, since it finds
 * the card by the pet's number and does nothing if there is none.
 */
#include "client/Scripts/Companions/SelectPetitem.h"

#include "client/Scripts/Companions/petDummyScript.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float kFigureDrop = 110;
constexpr float kFigureScale = 300;
constexpr float kFigureDepth = -300;
constexpr float kUnequippedAlpha = 0.5f;

}  // namespace

ENGINE_COMPONENT(SelectPetitem, petGroup_list);

void PlacePetFigure(const engine::Prefab& figure, engine::Object& parent, float drop, float scale) {
    engine::Object* copy = parent.world().Instantiate(figure, &parent);
    copy->SetSiblingIndex(0);
    copy->SetLocalPosition({0, -drop, kFigureDepth});
    copy->SetLocalRotation(engine::Euler(0, 180, 0));
    copy->SetLocalScale(scale);
}

void SelectPetitem::OnEnable() {
    ClearUI();
    SetUIpetList();
}

void SelectPetitem::SetUIpetList() {
    // Counts all pets with art, including those that the loop skips for want of a catalogue entry.
    PetMax = static_cast<int>(Data().LoadPets.size());
    for (const PetObjectPair& pet : Data().LoadPets) {
        const PetInfo::PetList* info = Data().petDict.Find(pet.PetNo);
        if (!info) continue;
        engine::Object* card = world().Instantiate(petGroup_list, &object());
        card->SetName("PetCard" + std::to_string(pet.PetNo));
        PlacePetFigure(pet.PetUI, *card, kFigureDrop, kFigureScale);
        SetText(*card, "txt_petname", Localized("pet_name_no_" + std::to_string(pet.PetNo)));
        SetText(*card, "BtnPurchase/Purchase/txt_cost", std::to_string(info->Candy));
        // The number has to be set before UpdateUIpetList, which finds the card by it.
        card->Need<petDummyScript>().petNo = pet.PetNo;
        UpdateUIpetList(pet.PetNo);
    }
}

void SelectPetitem::UpdateUIpetList(int pet_no) {
    const petDummyScript* card = CardOf(pet_no);
    if (!card) return;
    const DataInfo::PetInven* row = FindRow(Game().petInven, pet_no);
    // A pet without a row counts as unequipped, so it is drawn at half alpha, just like one that
    // is owned but not equipped.
    const bool equipped = row && row->equip;
    ShowOwnership(card->object(), row != nullptr, equipped);
    card->BtnLevelup->SetActive(row != nullptr);
    card->object().Need<engine::Image>().color = engine::kWhite.WithAlpha(equipped ? 1 : kUnequippedAlpha);
}

petDummyScript* SelectPetitem::CardOf(int petNo) const {
    for (petDummyScript* card : object().GetAllInChildren<petDummyScript>()) {
        // ClearUI leaves the old cards in place until the frame ends, so a doomed card with the
        // same number must be passed over.
        if (card->petNo == petNo && !card->object().IsDoomed()) return card;
    }
    return nullptr;
}
