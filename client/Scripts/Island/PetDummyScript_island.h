#pragma once

#include "engine/scene/Component.h"

class IslandManager;

// A row of the island's pet list: what the pet's copies produce, and the button that places one more for stars.
class PetDummyScript_island : public engine::Component {
public:
    int petNo = 0;
    engine::Handle<engine::Object> BtnAddPet;

    void UpdateUI();
    void OnClickAddPet();

private:
    void OnEnable() override { Reopen(); }
    void OnStart() override;
    void Reopen() { isClicked = false; }
    // Belongs to the island's controller, so that the pet arrives even if the list has been closed meanwhile.
    static engine::Routine ShowPlacement(engine::Handle<PetDummyScript_island> row, engine::Handle<engine::Object> list,
                                         engine::Handle<IslandManager> island, int petNo);

    engine::Handle<engine::Object> ScrollViewPetList;
    // A placement of this row is under way.
    bool isClicked = false;
};
