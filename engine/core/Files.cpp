/*
 * Reads whole files and replaces them by writing a draft beside the target and renaming it over
 * the old one. A failed write removes the draft and leaves the target untouched.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // May accept only part of the bytes, so the rest goes round again.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void SyncFolder(const fs::path& folder) {
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    fsync(file);
    close(file);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, FileAccess access) {
    std::error_code error;
    // Made absolute so that a bare file name has a parent folder too.
    const fs::path folder = fs::absolute(path, error).parent_path();
    fs::create_directories(folder, error);

    // In the same folder, because a rename is atomic only within one file system.
    std::string draft = path + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool isPrivate = access == FileAccess::Private;
    // mkostemp makes the draft owner-only; shared files are opened up to 0644.
    bool written = WriteAll(file, bytes) && (isPrivate ? fsync(file) : fchmod(file, 0644)) == 0;
    written = close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0;
    if (!written) unlink(draft.c_str());
    // The rename itself lasts through a power cut only once the folder is synced.
    if (written && isPrivate) SyncFolder(folder);
    return written;
}

std::string ProgramDirectory() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
