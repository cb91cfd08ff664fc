/*
 * Scores cubes by their tag, 10 for sugar and 30 for gold, and adds effects and a sound when a
 * trigger collects one.
 */
#include "client/Scripts/Stage/AddScore.h"

#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(AddScore, hitEffect, addPointEffect, addPointEffect2, stageType);

namespace {

constexpr int kSugarPoints = 10, kGoldPoints = 30;

}  // namespace

int CollectCube(engine::Object& cube) {
    const int points = cube.tag() == Tags::kSugar ? kSugarPoints : cube.tag() == Tags::kSugarGold ? kGoldPoints : 0;
    // A cube already marked for destruction gives nothing, so two collectors that touch it
    // together score it once.
    if (points == 0 || cube.IsDoomed()) return 0;
    cube.Destroy();
    Stage().AddScore(points);
    return points;
}

void AddScore::OnTriggerEnter(engine::Object& other) {
    const int points = CollectCube(other);
    if (points == 0) return;
    world().Instantiate(hitEffect, other.Position());
    soundAddScore->Play();
    world().Instantiate(points == kGoldPoints ? addPointEffect2 : addPointEffect);
}
