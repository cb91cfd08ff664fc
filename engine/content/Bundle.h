#pragma once

#include "engine/core/Resources.h"

// The file format of remote content: an archive of resource files, and the hash by which the catalogue names it.
namespace engine::bundle {

// The resources of the bundle KEY are named "remote/KEY/...", and its root template "remote/KEY/KEY".
inline constexpr const char* kFolder = "remote/";

std::string Pack(const Resources::Files& files);
// Nothing for bytes that are not a whole archive.
std::optional<Resources::Files> Unpack(std::string_view bytes);

// SHA-256, in lower-case hexadecimal.
std::string Hash(std::string_view bytes);
bool IsHash(std::string_view text);

}  // namespace engine::bundle
