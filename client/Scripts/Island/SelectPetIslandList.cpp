/*
 * Builds the rows anew on each enabling, in the order of LoadPets, and skips pets that have no
 * inventory row.
 */
#include "client/Scripts/Island/SelectPetIslandList.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Island/PetDummyScript_island.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SelectPetIslandList, petGroup_list);

void SelectPetIslandList::OnEnable() {
    object().DestroyChildren();
    for (const PetObjectPair& pet : Data().LoadPets) {
        if (!DataInfo::FindRow(Game().petInven, pet.PetNo)) continue;
        auto& row = world().Instantiate(petGroup_list, &object())->Need<PetDummyScript_island>();
        // Has to come before UpdateUI, which finds the pet by this number.
        row.petNo = pet.PetNo;
        row.UpdateUI();
    }
}
