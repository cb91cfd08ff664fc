#pragma once

#include <string>
#include <string_view>

namespace builder {

// SHA-256, in hexadecimal.
std::string Hash(std::string_view bytes);

// Replaces the file atomically, or throws.
void WriteBytes(const std::string& path, std::string_view bytes);

}  // namespace builder
