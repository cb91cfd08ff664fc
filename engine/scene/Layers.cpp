/*
 * Numbers layer names in order of first use, in one table that a mutex guards for the whole
 * process.
 */
#include "engine/scene/Layers.h"

#include <mutex>

#include "engine/core/Value.h"

namespace engine {

int LayerIndex(std::string_view name) {
    static std::mutex mutex;
    static std::vector<std::string> names{"Default"};
    const std::scoped_lock lock(mutex);
    const auto index = std::ranges::find(names, name) - names.begin();
    // An unknown name gives the table's size as its index, so 32 here means a full table; a mask
    // has bits 0 to 31 only.
    if (index == kMostLayers) throw ContentError("too many layers: " + std::string(name));
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<int>(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.bits |= 1u << LayerIndex(name);
    return mask;
}

}  // namespace engine
