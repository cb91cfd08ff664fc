#pragma once

#include <string>

namespace engine {

// The language that the device is set to.
struct DeviceLocale {
    static DeviceLocale OfSystem();

    std::string culture = "en-US";
    // In English.
    std::string languageName = "English";
};

}  // namespace engine
