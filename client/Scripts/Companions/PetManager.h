#pragma once

#include "engine/scene/World.h"

// Plays the effect of a pet's level-up.
class PetManager : public engine::Component {
public:
    void ShowEffectLevelUp() { ShowEffectLevelUpAndDestroy(); }
    void ShowEffectLevelUpAndDestroy();

    engine::Prefab EffectLevelUp;
};
