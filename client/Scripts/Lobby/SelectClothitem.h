#pragma once

#include <vector>

#include "client/Scripts/Data/ObjectPairs.h"

// The wardrobe's list, on the object that holds the rows: one for every costume but the first, built afresh whenever
// the screen is shown.
class SelectClothitem : public engine::Component {
public:
    engine::Prefab clothGroup_list;
    engine::Handle<engine::Object> PlayerParent;
    engine::Handle<engine::Object> parentRectTransform;

    void ClearUI();
    void SetUIclothList();
    // Refreshes every row, whichever costume has changed.
    void UpdateUIclothList(int cloth_no);
    void SetDefaultCharacter();

private:
    void OnCreate() override;
    void OnEnable() override;

    std::vector<PlayerObjectPair> items;
    int ClothMax = 0;
};
