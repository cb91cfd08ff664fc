#pragma once

#include <map>
#include <vector>

#include "client/Scripts/Data/Model/GameData.h"
#include "engine/scene/World.h"

namespace engine {
class Camera;
class Label;
class VirtualCamera;
}  // namespace engine

// The island's controller: its music and labels, the pets that walk on it, the stars that fall on it, and the
// cut-scenes that show something new.
class IslandManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "IslandManager";
    static constexpr const char* kCanvasName = "UI_Island";
    static constexpr float kLandmarkSeconds = 5;

    engine::Handle<engine::Label> txt_island_level, txt_availcube;
    engine::Prefab effect_petadd;
    int maxSpawnAttempts = 20;
    engine::Prefab starEffectPrefabs, starItemAroundEffect, starItemPrefabs;
    std::vector<engine::Vec3> starSpawnSpot;
    engine::Handle<engine::Camera> mainCamera, secondaryCamera;
    engine::Handle<engine::VirtualCamera> VCam;
    // From a cut-scene's target.
    engine::Vec3 cameraOffset{7, 17, 90};
    // The length of a pet's cut-scene, in seconds.
    float returnDelay = 4;
    // Kept by the island's light cycle.
    bool isDay = true;

    // From the stars spent on the island.
    static int Level();

    void UpdateUI();

    // Pets: IslandManager.cpp.
    void SpawnPets();
    // The zero vector when no point is found.
    engine::Vec3 GetRandomNavMeshPosition();
    engine::Vec3 GetRandomPointInTriangle(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c);

    // Cut-scenes: IslandManagerCutScenes.cpp. Each hides the island's canvas while it lasts.
    void SpawnPetAdd(int petNo);
    void SpawnIslandObjectsAdd(engine::Object* objects);
    void SpawnIslandAdd(engine::Vec3 spawnPosition, float cameraSize);
    engine::Routine ZoomToTarget(engine::Vec3 targetPosition, float return_delay, float size);

    // Stars: IslandManagerStars.cpp. False when there is no network, and so nothing was sent.
    bool getStarItemSendServer(int type);

private:
    void OnCreate() override { UseCutSceneCamera(false); }
    void OnEnable() override;
    void OnDisable() override;

    bool ShowsOwnedPets() const;
    void PlacePet(int petNo, engine::Vec3 position);
    void UseCutSceneCamera(bool use);
    engine::Routine CutScene(engine::Vec3 target, float seconds, float size);
    void ShowArrival(engine::Vec3 place, float seconds, engine::Object* effectParent);
    engine::Routine PlacePetMidway(int petNo, engine::Vec3 position);
    engine::Routine SpawnStarEffectRoutine();

    std::map<int, DataInfo::PetInven> petInvenDict;
    engine::Handle<engine::Object> petGroupTransform;
    // How many copies of each pet stand in the pet group.
    std::map<int, int> placedCopies;
    engine::RoutineId starRoutine = 0;
    std::vector<engine::Handle<engine::Object>> spawnedStars;
};
