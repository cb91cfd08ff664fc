#pragma once

#include "engine/scene/World.h"

class petDummyScript;

// The pets' grid: a card with a figure for each pet, rebuilt whenever it is shown.
class SelectPetitem : public engine::Component {
public:
    void ClearUI() { object().DestroyChildren(); }
    void SetUIpetList();
    // Shows whether that pet is owned and equipped.
    void UpdateUIpetList(int pet_no);
    // Null while that pet has no card.
    petDummyScript* CardOf(int petNo) const;

    engine::Prefab petGroup_list;
    int PetMax = 0;
    // The pet that the shared level-up popup was last opened for.
    int petInPopup = -1;

private:
    void OnEnable() override;
};

// Puts a pet's figure first below `parent`, facing the viewer, with its feet `drop` below the parent's middle.
void PlacePetFigure(const engine::Prefab& figure, engine::Object& parent, float drop, float scale);
