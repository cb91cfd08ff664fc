/*
 * Finds the worn costume and shows its model under a parent, replacing what was there.
 */
#include "client/Scripts/Lobby/CostumePreview.h"

#include "client/Scripts/Data/Requests.h"

int WornCostume() {
    const auto& owned = Game().clothInven;
    const auto worn = std::ranges::find(owned, true, &DataInfo::ClothInven::equip);
    // 0 stands for no costume marked as worn.
    return worn == owned.end() ? 0 : worn->no;
}

void ShowCostume(engine::Object* parent, int clothNo) {
    if (!parent) return;
    const PlayerObjectPair* row = Data().FindPlayerObjects(clothNo);
    parent->DestroyChildren();
    // A number without a row falls back to the first entry.
    parent->world().Instantiate((row ? *row : Data().LoadPlayers.at(0)).PlayerObject, parent);
}

void ShowWornCostume(engine::Object* parent) { ShowCostume(parent, WornCostume()); }
