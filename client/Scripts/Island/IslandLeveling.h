#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class FeedbackSet;
}

// Shows as much of the island as its level has earned: a piece of land for each level, and three landmarks. After a
// level-up it raises what is new out of the sea.
class IslandLeveling : public engine::Component {
public:
    static constexpr int kVulcanoLevel = 26, kSmallBridgeLevel = 41, kLargeIslandLevel = 51;

    engine::Handle<engine::Object> landVulcano, landSmallBridge, landLargeBack;
    std::vector<engine::Handle<engine::FeedbackSet>> Feedbacks;

    void InitIsland();
    void InitLevelObject();
    void SpawnIslandLevelObjects(int island_level);
    void SpawnIslandVulcano();
    void SpawnIslandSmallBridge();
    void SpawnIslandLarge();
    engine::Routine FeedbacksAction(int feedbacknum, float delay);

    struct Landmark;

private:
    void OnCreate() override { InitIsland(); }
    void OnEnable() override { InitLevelObject(); }
    void Raise(const Landmark& landmark);

    engine::Handle<engine::Object> levelObjectsGroup;
    std::vector<engine::Handle<engine::Object>> levelObjects;
    int levelcount = 0;
};
