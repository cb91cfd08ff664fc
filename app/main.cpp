/*
 * Runs the windowed game: main parses the options, and Play builds a Session and repeats poll,
 * world frame, draw and sleep until the window closes or the world quits. An exception ends the
 * run with a message and status 1.
 */
#include <iostream>
#include <thread>

#include "app/Session.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

// Some effects count frames, so a faster display must not bring more of them.
constexpr std::chrono::nanoseconds kShortestFrame{1'000'000'000 / 60};

void Play(const app::Options& options) {
    app::Session session(options, &engine::Window::OpenUrl);
    engine::World& world = session.world();
    auto& renderer = world.Get<engine::Renderer>();
    engine::Window& window = renderer.OpenWindow({"LumaGlade", options.width, options.height});
    world.Get<engine::Audio>().OpenDevice();

    Clock::time_point last = Clock::now(), due = last;
    while (window.Poll(world) && !world.HasQuit()) {
        const Clock::time_point now = Clock::now();
        // exchange hands back the previous frame's start while storing this one, so the world gets
        // the whole time between two starts, sleep included.
        world.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        renderer.Draw();
        // On time, `due` moves by exactly one frame, so small oversleeps do not add up. After a
        // slow frame it restarts from now: due at 100 ms and done at 130 gives 130, not 116.7, and
        // no burst of short frames follows.
        due = std::max(due + kShortestFrame, Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Play(app::ParseOptions(app::Program::Game, argc, argv));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "lumaglade: " << error.what() << '\n';
    return 1;
}
