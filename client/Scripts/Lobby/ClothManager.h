#pragma once

#include <vector>

#include "engine/scene/World.h"

// Holds the veil accessories for the whole run. The stage puts the first one on the player's avatar.
class ClothManager : public engine::Component {
public:
    static inline engine::Handle<ClothManager> Instance;

    std::vector<engine::Prefab> VeilObject;

private:
    void OnCreate() override;
};
