#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace engine {

// A Theora film, still encoded.
struct Film {
    // Reads films/<name>.ogv.
    static std::shared_ptr<Film> Load(Resources& resources, const std::string& name);

    float Duration() const { return static_cast<float>(frames) / frameRate; }

    std::string bytes;
    int frames = 0;
    float frameRate = 1;
};

}  // namespace engine
