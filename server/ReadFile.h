/*
 * Reads a whole file byte for byte; one that cannot be opened gives nothing, while an empty one
 * gives an empty string.
 */
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace server {

inline std::optional<std::string> ReadFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace server
