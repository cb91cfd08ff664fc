// Measures the game against its budgets and prints the figures as one JSON object (docs/performance.md).

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "tools/bench/PhysicsRatio.h"
#include "tools/bench/Player.h"
#include "tools/bench/Stopwatch.h"

namespace bench {
namespace {

using engine::Value;

constexpr int kFramesPerView = 40;
// The fight is long, so only one of its frames in this many is drawn.
constexpr int kFightStride = 10;

Value Rounded(double figure) { return std::round(figure * 100) / 100; }

// The drawn frames of one screen.
class Drawn {
public:
    explicit Drawn(Player& player) : player_(player) {}

    void Frame() {
        auto& renderer = player_.world().Get<engine::Renderer>();
        seconds_ += SecondsOf([&] {
            player_.driver().Frame();
            renderer.Draw();
        });
        ++frames_;
        most = {std::max(most.drawCalls, renderer.stats().drawCalls),
                std::max(most.triangles, renderer.stats().triangles)};
    }
    // The first frame of a view uploads and compiles, which is loading and not the frame rate.
    void Watch() {
        player_.world().Get<engine::Renderer>().Draw();
        for (int i = 0; i < kFramesPerView; ++i) Frame();
    }
    double Rate() const { return frames_ / seconds_; }

    engine::DrawStats most;

private:
    Player& player_;
    double seconds_ = 0;
    int frames_ = 0;
};

// Starts the driver as a process of its own on an empty data folder, and waits for it to draw the title screen.
double StartSeconds() {
    const Scratch folder;
    const std::string command =
        fmt::format("printf 'until-scene Start\\nstats\\n' | '{}/lumaglade-drive' --data-dir '{}' >/dev/null",
                    engine::ProgramDirectory(), folder.path());
    return SecondsOf([&] {
        if (std::system(command.c_str()) != 0) throw std::runtime_error("the title screen was not reached");
    });
}

double SimulationMillisecondsP99() {
    Player player;
    player.OpenStagePopup();
    player.StartStage();
    std::vector<double> frames;
    player.FightTheWorm(
        [&] { frames.push_back(SecondsOf([&] { player.world().Frame(drive::Driver::kFrameSeconds); })); });
    return Percentile(frames, 0.99) * 1000;
}

void MeasureDrawing(Value& figures) {
    Player player;
    Drawn lobby(player), island(player), fight(player);
    player.Do("wait 1");
    lobby.Watch();

    // As it opens, along its length, and from farther and farther away.
    player.Do("tap btn_island\nwait 8");
    island.Watch();
    for (const char* move : {"touch down 1000 1300\ntouch move 400 1300\ntouch up 400 1300", "wheel -5", "wheel -9"}) {
        player.Do(std::string(move) + "\nwait 1.5");
        island.Watch();
    }

    player.Do("tap UI_Island/Screen/BtnBack\nuntil UI_Lobby");
    player.OpenStagePopup();
    figures.Set("stage_load_s", Rounded(SecondsOf([&] {
                    player.StartStage();
                    player.Do("stats");
                })));
    int count = 0;
    player.FightTheWorm([&] { ++count % kFightStride == 0 ? fight.Frame() : player.driver().Frame(); });

    figures.Set("draw_calls_max", std::max({lobby.most.drawCalls, island.most.drawCalls, fight.most.drawCalls}));
    figures.Set("triangles_max", std::max({lobby.most.triangles, island.most.triangles, fight.most.triangles}));
    figures.Set("fps_software", Rounded(std::min({lobby.Rate(), island.Rate(), fight.Rate()})));
    for (const auto& [name, drawn] :
         {std::pair("lobby", &lobby), std::pair("island", &island), std::pair("fight", &fight)}) {
        fmt::print(stderr, "{}: {} draw calls, {} triangles, {:.1f} frames a second\n", name, drawn->most.drawCalls,
                   drawn->most.triangles, drawn->Rate());
    }
}

double PeakMegabytes() {
    rusage own{}, children{};
    getrusage(RUSAGE_SELF, &own);
    getrusage(RUSAGE_CHILDREN, &children);
    return static_cast<double>(std::max(own.ru_maxrss, children.ru_maxrss)) / 1024;
}

double ResidentMegabytes() {
    long total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Value MeasureBudgets() {
    Value figures = Value::Map();
    figures.Set("start_s", Rounded(StartSeconds()));
    figures.Set("sim_ms_p99", Rounded(SimulationMillisecondsP99()));
    MeasureDrawing(figures);
    figures.Set("rss_mb", Rounded(PeakMegabytes()));
    figures.Set("physics_ratio", Rounded(std::max({PhysicsRatio(500), PhysicsRatio(1000), PhysicsRatio(4000)})));
    return figures;
}

// Goes from the lobby into a stage, plays, draws and leaves again.
Value MeasureRounds(int rounds) {
    Player player;
    std::vector<Value> memory, objects;
    for (int round = 0; round < rounds; ++round) {
        player.OpenStagePopup();
        player.StartStage();
        player.Do("autoplay 30\nstats\ntap BtnPause\nwait 0.5\ntap BtnLeave\nuntil-scene World\nwait 1\nstats");
        memory.push_back(Rounded(ResidentMegabytes()));
        objects.emplace_back(static_cast<int>(player.world().ObjectCount()));
    }
    return Value::Map({{"rss_mb_by_round", Value::List(memory)}, {"objects_by_round", Value::List(objects)}});
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
    CLI::App arguments("Measures LumaGlade against its budgets.");
    int rounds = 0;
    arguments.add_option("--rounds", rounds,
                         "Instead, print the memory after each of this many rounds of lobby and stage");
    CLI11_PARSE(arguments, argc, argv);
    // The frame rate's budget is for the software rasteriser, whatever this machine has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", true);
    std::cout << (rounds > 0 ? bench::MeasureRounds(rounds) : bench::MeasureBudgets()).ToJson() << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "lumaglade-bench: " << error.what() << '\n';
    return 1;
}
