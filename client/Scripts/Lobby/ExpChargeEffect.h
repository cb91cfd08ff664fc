#pragma once

#include "engine/scene/World.h"

// Catches the sugar cubes that fall on the character, each with a sparkle and a sound.
class ExpChargeEffect : public engine::Component {
public:
    engine::Prefab effectPrefab;

    void OnCollisionEnter(const engine::Collision& collision) override;
};
