/*
 * Plays the whole game at random and relies on the checks of the journey fixture to notice
 * trouble. For each seed the test clears the player's data, launches, and lets a Monkey turn the
 * current world into driver commands, one move at a time. The monkey's single generator also
 * decides when the network drops and when a stage is ended, so an added or removed draw changes
 * the rest of that seed's run.
 */
#include <fmt/core.h>

#include <random>
#include <set>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Journey.h"

namespace {

using engine::Vec2;

constexpr const char* kVeteran =
    R"({"tutorial": 27, "userSugar": 90000, "userCandy": 3000, "userStar": 5000, "userSoul": 2000, "userExp": 7000,
                          "curstage": 4, "stageClear": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1], "stageBestScore": [0, 0, 0, 9000, 9000]})";

// Plays at random. It mostly touches controls, the ones it has touched least first, so that it gets everywhere.
class Monkey {
public:
    explicit Monkey(unsigned seed) : random_(seed) {}

    // Driver commands.
    std::string NextMove(engine::World& world) {
        const Vec2 anywhere = Vec2{Unit(), Unit()} * world.screen().Size();
        // PickControl runs only when its point will be used, because it counts the touch. If it
        // finds no control, the random point serves.
        const Vec2 from = OneIn(8) ? anywhere : PickControl(world).value_or(anywhere);
        const int finger = OneIn(12) ? 1 : 0;
        const auto touch = [&](const char* phase, Vec2 at) {
            return fmt::format("touch {} {} {} {}\n", phase, at.x, at.y, finger);
        };

        std::string move = touch("down", from);
        const Vec2 to = OneIn(5) ? anywhere : from;
        // A drag goes through its midpoint, so that it arrives as two movements and not as one
        // jump.
        if (to != from) move += touch("move", (from + to) / 2.0f) + touch("move", to) + "wait 0.3\n";
        move += touch("up", to);
        if (OneIn(20))
            move += fmt::format("key {}\n type Bonbon{}\n wheel {}\n", random_() % 5, random_() % 99, Unit() * 4 - 2);
        if (OneIn(150)) move += "clock 20000\n";
        // Often the next touch comes before a popup has opened or a reply has come.
        return OneIn(3) ? move : move + (OneIn(10) ? "wait 2" : "wait 0.2");
    }

    bool OneIn(unsigned count) { return random_() % count == 0; }
    size_t ControlsTouched() const { return touches_.size(); }

private:
    float Unit() { return static_cast<float>(random_() % 1000) / 1000; }

    std::optional<Vec2> PickControl(engine::World& world) {
        // Ordered by the square root of the touches plus a random 0 to 2, lowest first. An
        // untouched control scores below 2 and one touched nine times at least 3, so the first
        // goes ahead; after one touch the ranges still overlap. Controls with equal scores replace
        // each other, which costs a candidate for this move.
        std::map<float, const engine::RectTransform*> byBoredom;
        for (engine::Component* handler : world.FindComponents(
                 [](engine::Component* c) { return dynamic_cast<engine::PointerHandler*>(c) != nullptr; })) {
            const auto* rect = handler->Get<engine::RectTransform>();
            // Looked up with find, since indexing would add an entry and make ControlsTouched
            // count controls that were merely seen.
            const auto seen = touches_.find(handler->object().Path());
            if (rect)
                byBoredom[(seen == touches_.end() ? 0 : std::sqrt(static_cast<float>(seen->second))) + 2 * Unit()] =
                    rect;
        }
        for (const auto& [boredom, rect] : byBoredom) {
            const Vec2 centre = rect->ScreenCenter();
            // Skips a control that is covered or cannot be hit at its centre, so that the touch
            // reaches the one that is counted.
            if (world.Get<engine::EventSystem>().HitTest(centre) != &rect->object()) continue;
            ++touches_[rect->object().Path()];
            return centre;
        }
        return std::nullopt;
    }

    std::mt19937 random_;
    std::map<std::string, int> touches_;
};

}  // namespace

// An even seed plays a new player from the first screen, an odd one a veteran. LUMAGLADE_MONKEY_SEED tries another.
TEST_F(journey, monkey) {
    constexpr int kMoves = 1200;
    const char* chosen = std::getenv("LUMAGLADE_MONKEY_SEED");
    std::set<std::string> scenes;
    for (const unsigned seed :
         chosen ? std::vector<unsigned>{static_cast<unsigned>(std::stoul(chosen))} : std::vector{1u, 2u, 3u}) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // Checks what the previous seed left, which has to happen before its driver and user data
        // go.
        CompareWithServer();
        driver.reset();
        std::filesystem::remove(folder.path() + "/user");
        options.seed = seed;
        seed % 2 == 0 ? Launch() : LaunchInWorld(kVeteran);

        Monkey monkey(seed);
        for (int move = 0; move < kMoves; ++move) {
            if (world().HasQuit()) Launch();
            // Set anew before each move, so an outage lasts for one move unless it is drawn again.
            world().Get<engine::Http>().SetOffline(world().sceneName() == "World" && !world().IsWaiting() &&
                                                   monkey.OneIn(40));
            // Left to itself it would hardly ever end a stage.
            if (gameManager::instance && Stage().is_playing == 1 && monkey.OneIn(25)) {
                monkey.OneIn(2) ? Stage().stageClearAction() : Stage().minusLife(INT_MAX);
            }
            Play(monkey.NextMove(world()));
            scenes.insert(world().sceneName());
        }
        world().Get<engine::Http>().SetOffline(false);
        Play("wait 3");
        RecordProperty(fmt::format("controls_{}", seed), static_cast<int>(monkey.ControlsTouched()));
    }
    // A single chosen seed need not reach all three scenes.
    if (!chosen) {
        EXPECT_THAT(scenes, testing::IsSupersetOf({"Start", "World", "Stage"}));
    }
}
