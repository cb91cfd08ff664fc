/*
 * Reads the source and output folders from the command line, runs the registered steps through the
 * builder, and prints the errors and a summary, with a failing exit code if there were errors or
 * the build threw.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "tools/content/Builder.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;

    builder::BuildOptions options;
    CLI::App command("Builds what the game loads from the text sources.", "lumaglade-content");
    command.add_option("--source", options.sourceDir, "The content sources")->required();
    command.add_option("--out", options.outDir, "Where the built content goes")->required();
    CLI11_PARSE(command, argc, argv);

    const char* sharedCache = std::getenv("LUMAGLADE_CONTENT_CACHE");
    // Beside the output folder: /work/out gives /work/content-cache. The path is folded as text,
    // so neither folder has to exist yet.
    const fs::path ownCache = (fs::absolute(options.outDir) / "../content-cache").lexically_normal();
    // An empty variable counts as unset.
    options.cacheDir = sharedCache && *sharedCache ? sharedCache : ownCache.string();
    // Left unset unless the tool's code lies next to the sources.
    if (const fs::path code = fs::path(options.sourceDir) / "../tools/content"; fs::is_directory(code)) {
        options.codeDir = code.string();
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
