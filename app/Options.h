#pragma once

#include <optional>
#include <string>

#include "engine/core/DeviceLocale.h"
#include "engine/scene/World.h"

namespace app {

// How one run of the game is set up: the command line, and what a test may choose besides.
struct Options {
    std::string dataDirectory;
    // The start-up base URL. When empty, the embedded server runs.
    std::string serverUrl;
    int width = 540, height = 960;
    engine::DeviceLocale locale;

    // The driver's own.
    std::optional<uint64_t> seed;
    engine::Platform platform = engine::Platform::Desktop;
    // JSON whose keys replace those of the starter data, for an account that is made if the data folder has none.
    std::string fixtureFile;
    // How far the calendar clocks are ahead at the start.
    std::chrono::seconds clockOffset{0};
};

enum class Program { Game, Driver };

// Prints the help and exits when asked to. Throws on a wrong option, with a message of one line.
Options ParseOptions(Program program, int argc, char** argv);

}  // namespace app
