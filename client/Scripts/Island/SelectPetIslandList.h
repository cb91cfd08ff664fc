#pragma once

#include "engine/scene/World.h"

// The content of the island's pet list: a row for each pet that the player owns, made afresh each time it is shown.
class SelectPetIslandList : public engine::Component {
public:
    engine::Prefab petGroup_list;

private:
    void OnEnable() override;
};
