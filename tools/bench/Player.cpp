/*
 * Runs the real game without a person at it, for the benchmarks. Player writes a saved state into
 * a Scratch folder, starts a driver on it and enters the lobby; Do then sends text commands, and
 * FightTheWorm hands the controls to an autopilot. Failures surface as exceptions, so a
 * measurement never continues from the wrong screen.
 */
#include "tools/bench/Player.h"

#include <filesystem>
#include <sstream>

#include "client/Scripts/AI/BossAIWorm.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/core/Files.h"
#include "tools/drive/Autopilot.h"

namespace bench {
namespace {

constexpr std::string_view kFixture = R"({
  "tutorial": 27, "userExp": 60000, "spentStarIsland": 100000,
  "stage": 10, "curstage": 10, "stageClear": [1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "petInven": [{"no": 0, "count": 20, "equip": true}, {"no": 1, "count": 20, "equip": true},
               {"no": 2, "count": 20, "equip": true}, {"no": 3, "count": 20, "equip": true},
               {"no": 4, "count": 20, "equip": true}, {"no": 5, "count": 20}, {"no": 6, "count": 20},
               {"no": 7, "count": 20}],
  "godInven": [{"no": 4, "equip": true}, {"no": 10, "equip": true}, {"no": 12, "equip": true}]
})";

// In seconds of game time, not of the clock on the wall.
constexpr float kLongestApproach = 600, kLongestFight = 60;

}  // namespace

Scratch::Scratch() : path_(std::filesystem::temp_directory_path() / "lumaglade-bench-XXXXXX") {
    // Replaces the six X in place with a unique ending, so path_ holds the real name afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
}

Scratch::~Scratch() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Player::Player() {
    const app::Options options{
        .dataDirectory = folder_.path(), .seed = 1, .fixtureFile = folder_.path() + "/fixture.json"};
    // The driver is given this path, so the file has to exist before it is constructed.
    engine::ReplaceFile(options.fixtureFile, kFixture);
    driver_ = std::make_unique<drive::Driver>(options);
    if (!driver_->EnterWorld()) throw std::runtime_error("the game did not reach the lobby");
}

void Player::Do(const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);) {
        const engine::Value answer = driver_->Execute(line);
        if (!answer["ok"].AsBool()) throw std::runtime_error(line + ": " + answer["error"].AsText());
    }
}

void Player::FightTheWorm(const std::function<void()>& frame) {
    drive::Autopilot pilot(world());
    // Runs before each frame. It refills the life so that the stage cannot be lost, and acts only
    // while there is a player. Its result says whether the worm exists: that ends the approach
    // when true and the fight when false.
    const auto steer = [&] {
        Stage().life = Stage().life_total;
        if (Stage().player) pilot.Act();
        return world().Find<BossAIWorm>() != nullptr;
    };
    if (!driver_->RunUntil(steer, kLongestApproach)) throw std::runtime_error("the worm was not reached");
    // The callback must advance the world itself, since the end is measured in world time.
    for (const double end = world().time().now + kLongestFight; world().time().now < end && steer();) frame();
}

}  // namespace bench
