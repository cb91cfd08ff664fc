#include "app/Session.h"

#include <filesystem>
#include <random>

#include "engine/core/Files.h"

namespace app {
namespace {

std::string FindContent() {
    const std::filesystem::path content = std::filesystem::path(engine::ProgramDirectory()).parent_path() / "content";
    if (!std::filesystem::exists(content / "scenes/Boot.json")) {
        throw std::runtime_error("the built content is missing from " + content.string() + ": run ./play");
    }
    return content;
}

}  // namespace

Session::Session(const Options& options, std::function<void(const std::string&)> openUrl) {
    const std::string content = FindContent();
    std::error_code error;
    std::filesystem::create_directories(options.dataDirectory, error);
    if (error) throw std::runtime_error("cannot use the data folder " + options.dataDirectory + ": " + error.message());

    world_ = std::make_unique<engine::World>(engine::Environment{
        .contentDirectory = content,
        .dataDirectory = options.dataDirectory,
        .platform = options.platform,
        .seed = options.seed.value_or(std::random_device()()),
        .utcNow = [this] { return UtcNow(); },
        .openUrl = std::move(openUrl),
    });
    world_->screen().pixelWidth = options.width;
    world_->screen().pixelHeight = options.height;
    world_->LoadScene("Boot");
}

Session::~Session() = default;

std::chrono::system_clock::time_point Session::UtcNow() const {
    return std::chrono::system_clock::now() + std::chrono::seconds(clockOffset_);
}

}  // namespace app
