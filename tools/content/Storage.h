#pragma once

#include <string>
#include <string_view>

#include "engine/content/Bundle.h"

namespace builder {

using engine::bundle::Hash;

// Replaces the file atomically, or throws.
void WriteBytes(const std::string& path, std::string_view bytes);

}  // namespace builder
