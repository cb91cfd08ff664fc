#pragma once

#include <vector>

#include "engine/render/Visual.h"
#include "engine/scene/World.h"

// A pet in a stage. It runs after the character and fetches the sugar cubes that lie near the character, resting after
// each for a time that shrinks with its level. While it is switched off it does nothing at all.
class PetBehavior : public engine::Component {
public:
    // Seconds.
    static float PickupWait(int level) { return 1 + static_cast<float>(level - 1) * -0.1f; }

    void OnTriggerEnter(engine::Object& other) override { OnTriggerStay(other); }
    void OnTriggerStay(engine::Object& other) override;

    int petNo = 0;
    float detectionRadius = 5, moveSpeed = 5, rotationSpeed = 5, footprintInterval = 0.5f;
    engine::LayerMask cubeLayer;
    engine::Prefab effectWalk, effectPrefab;
    // A following pet closes in all the way, so its model steps aside to a place of its own where it can be seen.
    engine::Handle<engine::Object> figure;
    engine::Vec3 placeInLine{0};

private:
    void OnStart() override;
    void OnFrame() override;
    void Collect(engine::Object& cube);
    engine::Routine PickUp();

    engine::Handle<engine::Object> character, targetCube;
    bool isCollecting = false;
    bool isOnTrigger = false;
    std::vector<engine::Handle<engine::Visual>> renderers_;
};
