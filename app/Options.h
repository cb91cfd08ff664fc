#pragma once

#include <optional>
#include <string>

#include "engine/scene/World.h"

namespace app {

// How one run of the game is set up: the command line, and what a test may choose besides.
struct Options {
    std::string dataDirectory;
    // The start-up base URL. When empty, the embedded server runs.
    std::string serverUrl;
    int width = 540, height = 960;

    // The driver's own.
    std::optional<uint64_t> seed;
    engine::Platform platform = engine::Platform::Desktop;
};

enum class Program { Game, Driver };

// Prints the help and exits when asked to. Throws on a wrong option, with a message of one line.
Options ParseOptions(Program program, int argc, char** argv);

}  // namespace app
