#pragma once

#include <string_view>

#include "engine/render/Model.h"

namespace engine {

// Reads a binary glTF file. glTF is right-handed, so x is mirrored here, once. Throws std::exception when the file is
// broken.
Model ReadModel(std::string_view bytes);

}  // namespace engine
