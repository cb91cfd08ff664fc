/*
 * Shows the parts of the island that the player's level has earned, and stages the arrival of new
 * ones. InitLevelObject sets up what is already reached, without effects. Afterwards
 * SpawnIslandLevelObjects presents a single level's piece, and the three landmark methods go
 * through Raise, which reads all that differs between landmarks from a table row. InitLevelObject
 * has to run first, since it fills the list that SpawnIslandLevelObjects indexes.
 */
#include "client/Scripts/Island/IslandLeveling.h"

#include "client/Scripts/Island/IslandManager.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "engine/anim/FeedbackSet.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"

// One landmark's row. The object is a pointer to a member, so the rows can be constants while each
// component supplies its own land.
struct IslandLeveling::Landmark {
    engine::Handle<engine::Object> IslandLeveling::*object;
    int level;
    // Local: where it rests, and the height that it rises from.
    engine::Vec3 resting;
    // Only the height differs from the resting place. The volcano climbs from -87.7 to -1.1, which
    // is 86.6 units.
    float sunkenHeight;
    engine::Vec3 cameraTarget;
    float cameraSize;
};

namespace {

using Landmark = IslandLeveling::Landmark;

const Landmark kVulcano{&IslandLeveling::landVulcano, IslandLeveling::kVulcanoLevel,
                        {-26.7f, -1.1f, -198.9f},     -87.7f,
                        {111.8f, 31.9f, -36.3f},      30};
const Landmark kSmallBridge{&IslandLeveling::landSmallBridge,
                            IslandLeveling::kSmallBridgeLevel,
                            {-26.7f, -1.1f, -198.9f},
                            -77.7f,
                            {-53.3f, 20, -79.5f},
                            30};
const Landmark kLargeIsland{
    &IslandLeveling::landLargeBack, IslandLeveling::kLargeIslandLevel, {0, 0, 0}, -87.7f, {-14.8f, 126, -260.1f}, 140};

constexpr int kLastLevelWithPiece = 60;
// An index, so the sound list needs at least six entries.
constexpr size_t kRumbleSound = 5;

}  // namespace

ENGINE_COMPONENT(IslandLeveling, landVulcano, landSmallBridge, landLargeBack, Feedbacks);
ENGINE_HANDLERS(IslandLeveling, FeedbacksAction);

void IslandLeveling::InitIsland() {
    for (const Landmark* landmark : {&kVulcano, &kSmallBridge, &kLargeIsland}) {
        engine::Object& land = *(this->*landmark->object);
        // Also puts back a landmark that was left part of the way up.
        land.SetLocalPosition(landmark->resting);
        land.SetActive(IslandManager::Level() >= landmark->level);
    }
}

void IslandLeveling::InitLevelObject() {
    InitIsland();
    levelObjectsGroup = object().parent()->FindChild("Island/Land/Levels");
    // The landmarks are set by now, so an island without this group still shows them.
    if (!levelObjectsGroup) return;
    levelObjects.assign(levelObjectsGroup->children().begin(), levelObjectsGroup->children().end());
    levelcount = static_cast<int>(levelObjects.size());
    const int level = IslandManager::Level();
    // Piece i belongs to level i + 1: at level 3, pieces 0, 1 and 2 are shown.
    for (int i = 0; i < levelcount; ++i) levelObjects[i]->SetActive(i < level);
}

void IslandLeveling::SpawnIslandLevelObjects(int island_level) {
    // Levels with no piece are passed over. With 40 pieces, level 41 does nothing, and the lower
    // bound keeps the index below from going negative.
    if (island_level < 1 || island_level > std::min(kLastLevelWithPiece, levelcount)) return;
    object().Need<IslandManager>().SpawnIslandObjectsAdd(levelObjects[island_level - 1]);
}

void IslandLeveling::SpawnIslandVulcano() { Raise(kVulcano); }

void IslandLeveling::SpawnIslandSmallBridge() { Raise(kSmallBridge); }

void IslandLeveling::SpawnIslandLarge() { Raise(kLargeIsland); }

engine::Routine IslandLeveling::FeedbacksAction(int feedbacknum, float delay) {
    const engine::Handle<engine::FeedbackSet> set = Feedbacks.at(feedbacknum);
    co_await engine::PlayAfter(set, delay);
}

void IslandLeveling::Raise(const Landmark& landmark) {
    // IslandManager must sit on the same object as this component.
    object().Need<IslandManager>().SpawnIslandAdd(landmark.cameraTarget, landmark.cameraSize);
    engine::Object& land = *(this->*landmark.object);
    // Sunk before it is activated, so it is not seen at its resting place before the rise.
    land.SetLocalPosition({landmark.resting.x, landmark.sunkenHeight, landmark.resting.z});
    land.SetActive(true);
    engine::TweenLocalMove(land, landmark.resting, IslandManager::kLandmarkSeconds).Eased(engine::Ease::OutQuad);
    Feedbacks.at(0)->Play();
    AudioManager::Instance->Play2DSound(AudioManager::Instance->SFX_SkillSounds.at(kRumbleSound));
}
