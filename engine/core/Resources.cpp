/*
 * Looks content up by file name, first among the mounted files held in memory and then below the
 * directory on disk. Unmounting drops a folder's files together with the resources loaded from it,
 * so that the next Load reads them afresh.
 */
#include "engine/core/Resources.h"

#include <fmt/core.h>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

std::optional<std::string> Resources::DiskPath(const std::string& file) const {
    // Names can come from downloaded content, and must not reach outside the folder.
    if (file.find("..") != std::string::npos) return std::nullopt;
    if (!hidden_.empty() && file.starts_with(hidden_)) return std::nullopt;
    return directory_ + '/' + file;
}

bool Resources::Exists(const std::string& file) const {
    const auto path = DiskPath(file);
    // With an error code, a failing file system call counts as a missing file instead of throwing.
    std::error_code error;
    return mounted_.contains(file) || (path && std::filesystem::is_regular_file(*path, error));
}

std::string Resources::Read(const std::string& file) const {
    // Mounted files are found before DiskPath is asked, so hiding a folder on disk does not affect
    // them.
    if (const auto found = mounted_.find(file); found != mounted_.end()) return found->second;
    const auto path = DiskPath(file);
    auto bytes = path ? ReadFile(*path) : std::nullopt;
    if (!bytes) throw ContentError(file + ": no such resource");
    if (onRead_) onRead_(file);
    return std::move(*bytes);
}

void Resources::Mount(const std::string& folder, Files files) {
    // Files outside the folder are dropped, since Unmount would not find them again.
    std::erase_if(files, [&](const auto& file) { return !file.first.starts_with(folder); });
    // A merge leaves names that are already mounted as they are, so the earlier content stays
    // until it is unmounted.
    mounted_.merge(files);
}

void Resources::Unmount(const std::string& folder) {
    std::erase_if(mounted_, [&](const auto& file) { return file.first.starts_with(folder); });
    std::erase_if(loaded_, [&](const auto& resource) { return resource.first.second.starts_with(folder); });
}

void Resources::Report(const ContentError& error) { Warn(error.what()); }

std::string ResourceFile(std::string_view folder, std::string_view name, std::string_view extension) {
    if (name.starts_with("remote/")) return fmt::format("{}{}", name, extension);
    return fmt::format("{}/{}{}", folder, name, extension);
}

}  // namespace engine
