/*
 * Builds the Options for one run from the command line, or throws. ParseOptions registers the
 * flags, lets CLI11 fill the fields and two local strings, and then checks and converts what the
 * parser took as plain text. The size goes through ReadSize, which writes straight into the
 * Options.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "server/SettingsFile.h"

namespace app {
namespace {

constexpr int kSmallestSide = 120, kLargestSide = 4096;

void ReadSize(const std::string& size, Options& options) {
    char rest = 0;
    // The trailing %c catches leftovers: "540x960p" gives 3 conversions, not 2, and is refused. At
    // most four characters are read for a side, so neither number can overflow.
    const bool read = std::sscanf(size.c_str(), "%4dx%4d%c", &options.width, &options.height, &rest) == 2;
    const auto [shorter, longer] = std::minmax(options.width, options.height);
    if (!read || shorter < kSmallestSide || longer > kLargestSide) {
        throw std::runtime_error("--size must be like 540x960, with sides from 120 to 4096");
    }
}

}  // namespace

Options ParseOptions(Program program, int argc, char** argv) {
    Options options;
    std::string size = "540x960", platform = "desktop";
    CLI::App parser(program == Program::Game ? "LumaGlade" : "Plays LumaGlade by commands from standard input");
    parser.add_option("--data-dir", options.dataDirectory, "Where the account and the settings are kept")
        ->type_name("DIR");
    parser.add_option("--server", options.serverUrl, "The start-up base URL, in place of the embedded server")
        ->type_name("URL");
    parser.add_option("--size", size, "The window's size in pixels")->type_name("WxH");
    // The game's own parser does not know these flags and refuses them, so for it `platform` stays
    // "desktop" below.
    if (program == Program::Driver) {
        parser
            .add_option("--fixture", options.fixtureFile,
                        "Game data for a new account, with which to begin in the lobby")
            ->check(CLI::ExistingFile)
            ->excludes("--server");
        parser.add_option("--seed", options.seed, "The seed of the game's random numbers");
        parser.add_option("--platform", platform, "The platform to act as")
            ->check(CLI::IsMember({"desktop", "android", "ios"}));
    }
    // CLI11 throws Success for a call for help, and exit() prints the text. Errors in the options
    // pass on to the caller.
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& help) {
        std::exit(parser.exit(help));
    }

    if (program == Program::Game) options.locale = engine::DeviceLocale::OfSystem();
    ReadSize(size, options);
    // IsMember has let only three names through, so what is left here is Android.
    if (platform != "desktop") options.platform = platform == "ios" ? engine::Platform::Ios : engine::Platform::Android;
    if (options.dataDirectory.empty()) options.dataDirectory = server::DefaultDataDirectory();
    const std::string& url = options.serverUrl;
    if (!url.empty() && (!(url.starts_with("http://") || url.starts_with("https://")) || !url.ends_with('/'))) {
        throw std::runtime_error("--server must be an http or https URL that ends in /");
    }
    return options;
}

}  // namespace app
