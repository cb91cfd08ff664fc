/*
 * Keeps the running numbers of a stage, shows each change on its label, and makes the showers of
 * sugar and the drops of stars. Points, sugar, candy and stars count only while life is above
 * zero. FillBoosterGage adds the frame's time and so needs one call a frame; useBooster then
 * spends a full gauge and hands the speed to Boost for a while. DropStars starts a TossStar for
 * each star, so the flights overlap.
 */
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Stage/Player/CharacterMove.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Format.h"
#include "engine/physics/ConstantForce.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr int kPointsPerSugarCube = 10;
constexpr float kFullGage = 100, kBoosterButtonScale = 1.5f;

const Vec2 kShowerSources[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}};
constexpr float kShowerDrop = 8;

constexpr float kStarChanceByDay = 0.5f, kStarChanceByNight = 0.8f;
constexpr float kStarScale = 0.25f, kStarFlightSeconds = 0.7f, kStarArc = 1.2f, kStarInterval = 0.05f;

void ShowCount(const Object* label, int count) {
    SetText(label, std::to_string(count));
    Bounce(label);
}

}  // namespace

void gameManager::AddScore(int num) {
    if (life <= 0) return;
    // Whole division drops the rest at each call: 25 points give 2 sugar, and 9 give none.
    add_sugar += num / kPointsPerSugarCube;
    ShowCount(txt_mysugar_ingame, add_sugar);
    AddScoreMonster(num);
}

void gameManager::AddScoreMonster(int num) {
    if (life <= 0) return;
    score += num;
    ShowCount(scoreText, score);
    if (score <= Game().BestScore(Data().curstage)) return;
    myScore->SetActive(true);
    SetText(txt_bestscore_ingame, std::to_string(score));
}

void gameManager::AddCandy(int num) {
    if (life > 0) ShowCount(txt_mycandy_ingame, add_candy += num);
}

void gameManager::AddStar(int num) {
    if (life > 0) ShowCount(txt_mystar_ingame, add_star += num);
}

void gameManager::minusLife(int num) {
    if (num <= 0 || life <= 0) return;
    // State 1 halves a hit, rounded up: 5 costs 5 - 2 = 3, and 1 still costs 1.
    life -= static_cast<float>(character->statePlayer == 1 ? num - num / 2 : num);
    ShowLife(true);
}

void gameManager::plusLife(int num) {
    // Death cannot be undone: a heal that came after it would leave an unseen character flying and scoring.
    if (gameovertoken) return;
    life = std::min(life_total, life + static_cast<float>(num));
    ShowLife(true);
}

void gameManager::ShowLife(bool bounce) const {
    // life itself may fall below zero; only the label stops at 0.
    SetText(lifeText, FormatGeneral(std::max(life, 0.0f)));
    if (bounce) Bounce(lifeText);
}

void gameManager::FillBoosterGage() {
    // A full gauge goes no further, so the pulse below is started once per filling.
    if (boosterGage >= kFullGage) return;
    boosterGage += DeltaTime();
    UI_boosterGage->fillAmount = boosterGage / kFullGage;
    if (boosterGage < kFullGage) return;
    auto& pulse = UI_boosterBtn->object().Need<Animation>();
    pulse.loop = true;
    pulse.Play();
}

void gameManager::useBooster() {
    if (boosterGage < kFullGage) return;
    boosterGage = 0;
    isBoosterOn = 1;
    UI_boosterGage->fillAmount = 0;
    auto& pulse = UI_boosterBtn->object().Need<Animation>();
    pulse.Stop();
    pulse.loop = false;
    // A pulse can be stopped halfway, so the button's size is put back by hand.
    pulse.object().SetLocalScale(kBoosterButtonScale);
    world().Instantiate(Effect_BoosterOn, object().parent());
    Run(Boost());
}

// A refill takes about 100 seconds, so boostertime must stay below that, or the end of one boost
// would slow the next.
Routine gameManager::Boost() {
    character->Speed = kBoosterSpeed;
    co_await Seconds{boostertime};
    character->Speed = userSpeed;
    isBoosterOn = 0;
}

void gameManager::SpawnSugar() {
    spawnPoint = cameraPlayer->ViewportToWorldPoint({kShowerSources[random().Index(std::size(kShowerSources))], 1});
    for (int i = 0; i < spawnCount; ++i) {
        const Vec3 position = spawnPoint + Vec3{random().Range(0.1f, 3), -kShowerDrop, 0};
        world()
            .Instantiate(itemSugar, position, Euler(0, 0, random().Range(-45, 45)))
            ->Need<ConstantForce>()
            .SetEnabled(true);
    }
}

void gameManager::SpawnItemStar(std::string_view, int itemCount, Vec3 point) {
    if (itemCount == 0) return;
    // The product of two draws makes a drop likelier than the chance alone: 85% by day and 98% by night.
    const float draw = random().Unit() * random().Unit();
    // Draws of 0.6 and 0.7 make 0.42 and drop stars even by day, though either alone would miss
    // 0.5.
    if ((Data().isDay ? kStarChanceByDay : kStarChanceByNight) > draw) Run(DropStars(itemCount, point));
}

Routine gameManager::DropStars(int count, Vec3 point) {
    for (int i = 0; i < count; ++i) {
        const float angle = random().Range(0, 360) * kDegToRad, distance = random().Range(0.5f, 2.5f);
        Object* star = world().Instantiate(itemStar, point + kUp, kNoRotation, object().parent());
        star->SetLocalScale(kStarScale);
        Run(TossStar(star, point + Vec3{std::cos(angle), 0, std::sin(angle)} * distance));
        co_await Seconds{kStarInterval};
    }
}

Routine gameManager::TossStar(Ref star, Vec3 target) {
    const Vec3 start = star->Position();
    for (float elapsed = 0; star && elapsed < kStarFlightSeconds;) {
        elapsed += DeltaTime();
        const float t = elapsed / kStarFlightSeconds;
        // Halfway, the sine adds the full 1.2 to the straight line; at both ends it adds nothing.
        star->SetPosition(Lerp(start, target, t) + kUp * (kStarArc * std::sin(kPi * t)));
        co_await NextFrame{};
    }
    // The last step can pass t = 1, where the sine turns negative, so the star is set exactly on
    // its target.
    if (star) star->SetPosition(target);
}
