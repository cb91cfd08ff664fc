/*
 * Runs the island while it is shown. Enabling it starts the music, copies the player's pets into
 * petInvenDict, refreshes the labels, starts the star routine and puts the pets on the navigation
 * mesh. Pets from an earlier visit stay if their counts still match the inventory. Disabling it
 * stops the routine and removes the stars.
 */
#include "client/Scripts/Island/IslandManager.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/anim/VirtualCamera.h"
#include "engine/core/Format.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

using engine::Vec3;

namespace {

// From here on, the production a minute is shown in short form.
constexpr float kShortFormFrom = 1000;
constexpr float kMeshReach = 1;

}  // namespace

ENGINE_COMPONENT(IslandManager, txt_island_level, txt_availcube, effect_petadd, maxSpawnAttempts, starEffectPrefabs,
                 starItemAroundEffect, starItemPrefabs, starSpawnSpot, mainCamera, secondaryCamera, VCam, cameraOffset,
                 returnDelay);

int IslandManager::Level() { return Data().expToLevelingIsland(Game().safe_spentStarIsland()); }

void IslandManager::UpdateUI() {
    RefreshTopBar();
    const float perMinute = Data().GetTotalProductionMinuite();
    // 999.5 keeps its decimal; from 1000 on the fraction is cut off before the short form is made.
    const std::string figure = perMinute < kShortFormFrom ? engine::FormatFixed(perMinute, 1)
                                                          : CommonLibrary::FormatNumberABC(static_cast<int>(perMinute));
    SetText(&txt_availcube->object(), figure + "/m");
    SetText(&txt_island_level->object(), LevelText(Level()));
}

void IslandManager::SpawnPets() {
    for (const auto& [petNo, row] : petInvenDict) {
        for (int copy = 0; copy < row.count; ++copy) PlacePet(petNo, GetRandomNavMeshPosition());
    }
}

// Each try picks a triangle by its index, whatever its size, and looks for the mesh near a random
// point in it. An empty mesh, or maxSpawnAttempts misses, ends in the zero vector, which PlacePet
// takes as no place.
Vec3 IslandManager::GetRandomNavMeshPosition() {
    auto& navigation = world().Get<engine::Navigation>();
    const auto [vertices, indices] = navigation.Triangulate();
    for (int attempt = 0; attempt < maxSpawnAttempts && !indices.empty(); ++attempt) {
        // Three indices make a triangle: of 12 indices there are 4 triangles, and picking number 2
        // starts at index 6.
        const int* corner = &indices[random().Index(indices.size() / 3) * 3];
        const Vec3 point = GetRandomPointInTriangle(vertices[corner[0]], vertices[corner[1]], vertices[corner[2]]);
        if (const auto onMesh = navigation.SamplePosition(point, kMeshReach)) return *onMesh;
    }
    return Vec3(0);
}

Vec3 IslandManager::GetRandomPointInTriangle(Vec3 a, Vec3 b, Vec3 c) {
    engine::Vec2 share{random().Unit(), random().Unit()};
    // Shares that add up to more than 1 lie outside the triangle, and this mirrors them back: 0.8
    // and 0.6 become 0.2 and 0.4.
    if (share.x + share.y > 1) share = 1.f - share;
    return a + share.x * (b - a) + share.y * (c - a);
}

void IslandManager::OnEnable() {
    AudioManager::Instance->PlayBGMSound(AudioManager::Instance->BGM_IslandSounds.at(0));
    petGroupTransform = object().parent()->Child("Island/PetGroup");
    UseCutSceneCamera(false);
    petInvenDict.clear();
    for (const DataInfo::PetInven& row : Game().petInven) petInvenDict[row.no] = row;
    UpdateUI();
    starRoutine = Run(SpawnStarEffectRoutine());

    if (ShowsOwnedPets()) return;
    petGroupTransform->DestroyChildren();
    // The counts must go together with the objects, because PlacePet adds to them.
    placedCopies.clear();
    SpawnPets();
}

void IslandManager::OnDisable() {
    Stop(starRoutine);
    for (engine::Object* star : std::exchange(spawnedStars, {})) {
        if (star) star->Destroy();
    }
}

bool IslandManager::ShowsOwnedPets() const {
    // Both maps are sorted by pet number, so they can be compared pair by pair.
    return std::ranges::equal(placedCopies, petInvenDict, [](const auto& placed, const auto& owned) {
        return placed.first == owned.first && placed.second == owned.second.count;
    });
}

void IslandManager::PlacePet(int petNo, Vec3 position) {
    const PetObjectPair* objects = Data().FindPetObjects(petNo);
    if (!objects || !objects->PetIsland || position == Vec3(0)) return;
    world().Instantiate(objects->PetIsland, position, engine::kNoRotation, petGroupTransform);
    ++placedCopies[petNo];
}
