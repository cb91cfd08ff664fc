/*
 * Turns a failed replacement of a file into an exception that names its path.
 */
#include "tools/content/Storage.h"

#include <stdexcept>

#include "engine/core/Files.h"

namespace builder {

void WriteBytes(const std::string& path, std::string_view bytes) {
    if (!engine::ReplaceFile(path, bytes)) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace builder
