#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "tools/content/Builder.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;

    builder::BuildOptions options;
    CLI::App command("Builds what the game loads from the text sources.", "lumaglade-content");
    command.add_option("--source", options.source_dir, "The content sources")->required();
    command.add_option("--out", options.out_dir, "Where the built content goes")->required();
    CLI11_PARSE(command, argc, argv);

    const char* shared_cache = std::getenv("LUMAGLADE_CONTENT_CACHE");
    const fs::path own_cache = (fs::absolute(options.out_dir) / "../content-cache").lexically_normal();
    options.cache_dir = shared_cache && *shared_cache ? shared_cache : own_cache.string();
    if (const fs::path code = fs::path(options.source_dir) / "../tools/content"; fs::is_directory(code)) {
        options.code_dir = code.string();
    }

    try {
        const builder::BuildReport report = builder::Builder(options).Run(builder::RegisteredSteps());
        for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
        fmt::print("content: {} jobs, {} redone, {} errors\n", report.jobs, report.redone, report.errors.size());
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
