#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

inline constexpr int kMostLayers = 32;

// Layers are known by name and numbered as they are first met; "Default" is 0. Throws when there are too many.
int LayerIndex(std::string_view name);

// A set of layers. In content it is one name or a list of names.
struct LayerMask {
    static LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Has(int layer) const { return bits >> layer & 1; }

    uint32_t bits = 0;
};

}  // namespace engine
