/*
 * Keeps each distinct warning text once, in a list that all four functions reach only under the
 * same mutex, so threads may call them at the same time.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr size_t kMostKept = 200;

std::mutex mutex;
std::vector<std::string> warnings;
bool logging = true;

}  // namespace

void Warn(std::string message) {
    const std::scoped_lock lock(mutex);
    // Once 200 texts are kept, a new one is neither stored nor printed until the list is cleared.
    if (warnings.size() == kMostKept || std::ranges::find(warnings, message) != warnings.end()) return;
    if (logging) std::fprintf(stderr, "warning: %s\n", message.c_str());
    warnings.push_back(std::move(message));
}

std::vector<std::string> Warnings() {
    const std::scoped_lock lock(mutex);
    return warnings;
}

void ClearWarnings() {
    const std::scoped_lock lock(mutex);
    warnings.clear();
}

void SetLogging(bool on) {
    const std::scoped_lock lock(mutex);
    logging = on;
}

}  // namespace engine
