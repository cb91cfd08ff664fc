#pragma once

#include <vector>

#include "engine/scene/World.h"

// Brings the equipped pets into a stage, and puts one that has fallen too far behind back on the character.
class PetSpawner : public engine::Component {
public:
    engine::Handle<engine::Object> player;
    float spawnDelay = 5;  // Seconds.
    float maxDistance = 10;
    std::vector<engine::Handle<engine::Object>> petInstances;

private:
    void OnStart() override { Run(SpawnPets()); }
    void OnFrame() override;
    engine::Routine SpawnPets();
};
