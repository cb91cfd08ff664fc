#pragma once

#include "server/ServerSettings.h"

namespace server {

// The server's entries of the settings file, which the game shares.
struct SettingsFile {
    std::string ClientKey;
    std::optional<bool> Maintenance;
    std::optional<int> RequiredVersion;
    std::optional<int> UtcOffsetMinutes;
    std::optional<std::string> CountryCode;
};

// The settings of a server whose data folder this is: those of settings.json there, with the client key of the
// environment if it has one. The key is empty when neither does. Throws on a setting that cannot be used.
ServerSettings ReadSettings(const std::string& dataDirectory);
// The same, for a caller that has read the file already.
ServerSettings ParseSettings(const std::string& dataDirectory, std::string_view json);

// The data folder when none is named, following XDG.
std::string DefaultDataDirectory();

// The built content beside the running program. Throws when it is not there.
std::string FindContent();

}  // namespace server
