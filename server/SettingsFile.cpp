/*
 * Gathers the server's settings from settings.json, the environment and the defaults in
 * ServiceSettings. ReadSettings fetches the file's text and passes it to ParseSettings, which
 * merges the sources, checks the UTC offset and asks FindContent for the built content.
 * DefaultDataDirectory stands apart, for a caller that has no data folder to pass in.
 */
#include "server/SettingsFile.h"

#include <filesystem>

#include "client/Scripts/Data/Model/Json.h"
#include "server/ReadFile.h"

namespace server {
namespace {

constexpr const char* kFileName = "/settings.json";
// In minutes, -720 and 840. The error message in ParseSettings spells out both numbers, so change
// them together.
constexpr int kLeastUtcOffset = -12 * 60;
constexpr int kGreatestUtcOffset = 14 * 60;

// A variable that is unset and one that is empty look the same to callers.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

ServerSettings ReadSettings(const std::string& dataDirectory) {
    // A missing file counts as an empty object, so every optional entry keeps its default.
    return ParseSettings(dataDirectory, ReadFile(dataDirectory + kFileName).value_or("{}"));
}

ServerSettings ParseSettings(const std::string& dataDirectory, std::string_view json) {
    const std::string path = dataDirectory + kFileName;
    const std::optional<SettingsFile> file = FromJson<SettingsFile>(json);
    if (!file) throw std::runtime_error(path + " is not JSON, or holds a setting of the wrong kind");

    ServerSettings settings{.dataDir = dataDirectory + "/server",
                            .contentDir = FindContent(),
                            .clientKey = Variable("LUMAGLADE_CLIENT_KEY")};
    // The environment wins and the file is the fallback. The key may still be empty here; the
    // constructor of Service is what refuses that.
    if (settings.clientKey.empty()) settings.clientKey = file->ClientKey;
    ServiceSettings& service = settings.service;
    // An absent entry keeps the value that ServiceSettings starts with.
    service.maintenance = file->Maintenance.value_or(service.maintenance);
    service.requiredVersion = file->RequiredVersion.value_or(service.requiredVersion);
    service.utcOffsetMinutes = file->UtcOffsetMinutes.value_or(service.utcOffsetMinutes);
    service.countryCode = file->CountryCode.value_or(service.countryCode);
    if (service.utcOffsetMinutes < kLeastUtcOffset || service.utcOffsetMinutes > kGreatestUtcOffset) {
        throw std::runtime_error(path + ": UtcOffsetMinutes must be from -720 to 840");
    }
    return settings;
}

std::string DefaultDataDirectory() {
    // A relative path is passed over, and the folder under HOME is used.
    if (const std::string data = Variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/lumaglade";
    const std::string home = Variable("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
    return home + "/.local/share/lumaglade";
}

std::string FindContent() {
    // The link leads to the running program, and content is sought beside the program's own
    // folder: build/bin/server looks in build/content.
    const std::filesystem::path content =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    if (!std::filesystem::exists(content / "balance")) {
        throw std::runtime_error("the built content is missing from " + content.string() + ": run ./play");
    }
    return content;
}

}  // namespace server
