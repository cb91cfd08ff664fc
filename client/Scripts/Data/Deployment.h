#pragma once

#include <string>

#include "engine/core/DeviceLocale.h"
#include "engine/scene/World.h"

// What the program that starts the game tells it before the first scene: where its server is, and how to be believed
// there. None of it is compiled in.
struct Deployment final : engine::System {
    explicit Deployment(engine::World&) {}

    std::string serverInitUrl;  // Ends in a slash.
    std::string clientKey;
    std::string versionName;
    engine::DeviceLocale locale;
};
