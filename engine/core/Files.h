#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

enum class FileAccess {
    Shared,   // Ordinary permissions; the system decides when it reaches the disk.
    Private,  // Readable by the owner only, and on disk before the call returns.
};

// Replaces the file in one step, so that a reader or a crash finds the old content or the new, never a mix. Makes the
// folder when it is missing. False when the file could not be written.
bool ReplaceFile(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Shared);

// The folder that holds the running program.
std::string ProgramDirectory();

}  // namespace engine
