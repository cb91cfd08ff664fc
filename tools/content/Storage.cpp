#include "tools/content/Storage.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "engine/core/Files.h"

namespace builder {

std::string Hash(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

void WriteBytes(const std::string& path, std::string_view bytes) {
    if (!engine::ReplaceFile(path, bytes)) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace builder
