/*
 * Fills one row of the pet list and buys another copy of its pet. A click sends the price and the
 * pet's number, the reply books the copy, and ShowPlacement then refreshes the row and the island,
 * closes the list and starts the pet's arrival. petNo must be set before UpdateUI or OnStart runs,
 * since both look the pet up by it.
 */
#include "client/Scripts/Island/PetDummyScript_island.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Island/IslandManager.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

using engine::Handle;
using engine::Object;

namespace {

// A row lies in the content of the viewport of the list of the popup.
constexpr int kLevelsBelowPopup = 4;
constexpr float kCloseDelay = 0.5f;

}  // namespace

ENGINE_COMPONENT(PetDummyScript_island, BtnAddPet);
ENGINE_HANDLERS(PetDummyScript_island, OnClickAddPet);

void PetDummyScript_island::UpdateUI() {
    const DataInfo::PetInven* owned = DataInfo::FindRow(Game().petInven, petNo);
    // For a pet that is not owned, the row stays as it is.
    if (!owned) return;
    const PetInfo::PetList* listed = Data().petDict.Find(petNo);
    // A pet without an entry in petDict counts as type 0, also when its production is worked out.
    const int type = listed ? listed->Type : 0;
    SetText(object(), "Text/txt_pet_name", Localized("pet_name_no_" + std::to_string(petNo)));
    SetText(object(), "Text/TxtCube/txt_pet_availcube",
            engine::FormatGeneral(RuleBook::GetPetProduction(owned->count, type)) + "/m");
    object().Child("Box/img_pet_type")->SetActive(type == PetInfo::kRareType);
    SetText(object(), "BtnAddPet/TxtStar/txt_petlevel_needstar", std::to_string(Data().PetCopyPrice(petNo)));
    // The button disappears once the count reaches kMaxPetCopies, which is how the row keeps to
    // that limit.
    BtnAddPet->SetActive(owned->count < RuleBook::kMaxPetCopies);
    SetText(object(), "Box3/txt_pet_count", std::to_string(owned->count));
}

void PetDummyScript_island::OnClickAddPet() {
    const int price = Data().PetCopyPrice(petNo);
    if (isClicked || Game().safe_userStar() < price) return ShowPopup("UI_Help_Star");
    // Blocks a second purchase until Reopen: after a failure, when the row is enabled, or once
    // ShowPlacement has waited.
    isClicked = true;
    Bounce(BtnAddPet);
    PlayOwnSound(*BtnAddPet);

    const Handle<IslandManager> island = world().Need(IslandManager::kObjectName)->Get<IslandManager>();
    // The steps for a successful reply hold handles and the pet's number instead of this, because
    // the row may be gone by then. The booking needs only the number.
    QueueWrite<DataInfo::SetCommonCountResult>(
        Data().url_saveDataIslandSetPetAdd, {{"post_star", price}, {"pet_no", petNo}},
        {.apply = [no = petNo](const auto& reply) { Book().AddPetCopy(no, reply.count, Data().DeviceTime()); },
         .show =
             [row = Handle(this), list = ScrollViewPetList, island, no = petNo](const auto&) {
                 if (island) island->Run(ShowPlacement(row, list, island, no));
             },
         .failed = WhileAlive(&PetDummyScript_island::Reopen)});
}

void PetDummyScript_island::OnStart() {
    Object* popup = &object();
    // In a shallower hierarchy the climb ends at the root and not at a null parent.
    for (int i = 0; i < kLevelsBelowPopup && popup->parent(); ++i) popup = popup->parent();
    ScrollViewPetList = popup;

    const PetObjectPair* objects = Data().FindPetObjects(petNo);
    // First among its siblings, so that the type's mark lies over it.
    if (objects && objects->PetThumb) world().Instantiate(objects->PetThumb, object().Child("Box"))->SetSiblingIndex(0);
}

engine::Routine PetDummyScript_island::ShowPlacement(Handle<PetDummyScript_island> row, Handle<Object> list,
                                                     Handle<IslandManager> island, int petNo) {
    if (row) row->UpdateUI();
    island->UpdateUI();
    co_await engine::Seconds(kCloseDelay);
    // Tested a second time, since the row may have been destroyed during the wait.
    if (row) row->Reopen();
    list->SetActive(false);
    island->SpawnPetAdd(petNo);
}
