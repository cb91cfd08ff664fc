#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

// A font resource, such as "Fonts/NotoSans-Bold SDF": the families to try for each character, best first.
struct Font {
    // The font of a label that names none.
    static constexpr const char* kDefault = "Fonts/Lexend-Bold SDF";

    static std::shared_ptr<Font> Load(Resources& resources, const std::string& name);

    std::vector<std::string> families;
};

}  // namespace engine
