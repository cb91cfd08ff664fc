/*
 * Drops stars on the island and reports a collected one to the server. The routine is started by
 * OnEnable and loops until OnDisable stops it, which also destroys the stars kept in spawnedStars.
 */
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Island/IslandGetStarItem.h"
#include "client/Scripts/Island/IslandManager.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Rewards/QuestManager.h"

using engine::Vec3;

namespace {

// The shortest and longest wait for a star, in seconds.
const engine::Vec2 kDayWait{10, 15}, kNightWait{5, 8};
constexpr float kFallSeconds = 0.7f;
const Vec3 kStarHeight{0, 3, 0};
constexpr float kStarScale = 2, kAroundEffectScale = 5;

}  // namespace

bool IslandManager::getStarItemSendServer(int type) {
    if (!CheckNetwork()) return false;
    using Reply = DataInfo::SetCommonCountResult;
    // The number of stars comes from the reply. Booking them needs nothing of this object, while
    // the display uses it and is therefore wrapped in WhileAlive.
    QueueWrite<Reply>(
        Data().url_saveDataIslandGetStar, {{"type", type}},
        {.apply = [](const Reply& reply) { QuestManager::instance->Count(Book().CollectIslandStars(reply.count)); },
         .show = WhileAlive([this](const Reply& reply) {
             RefreshTopBar(CommonLibrary::kStar);
             CommonLibrary::instance->AnimationRewarded(Currency::kStar, world().Find(kCanvasName), reply.count);
         })});
    return true;
}

engine::Routine IslandManager::SpawnStarEffectRoutine() {
    // The copies go under this object's parent, so the spots are read in that parent's space.
    const auto place = [this](const engine::Prefab& prefab, Vec3 position, float scale) {
        engine::Object* copy = world().Instantiate(prefab, object().parent());
        copy->SetLocalPosition(position);
        copy->SetLocalScale(scale);
        return copy;
    };
    while (true) {
        // Read anew for each star: a change of isDay leaves the current wait as it is and counts
        // from the next.
        const engine::Vec2 wait = isDay ? kDayWait : kNightWait;
        co_await engine::Seconds(random().Range(wait.x, wait.y));
        // At least one spot must be set, as at() throws on an empty list.
        const Vec3 spot = starSpawnSpot.at(random().Index(starSpawnSpot.size()));
        place(starEffectPrefabs, spot, 1);
        co_await engine::Seconds(kFallSeconds);
        spawnedStars.emplace_back(place(starItemPrefabs, spot + kStarHeight, kStarScale));
        spawnedStars.back()->Need<IslandGetStarItem>().type = IslandGetStarItem::kDropped;
        place(starItemAroundEffect, spot + kStarHeight, kAroundEffectScale);
    }
}
