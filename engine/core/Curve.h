#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Values at rising positions, joined by straight lines and level beyond the ends. In content it is a list of
// [position, value] pairs, or one value that holds everywhere.
template <class T>
struct Keyed {
    std::vector<std::pair<float, T>> keys;

    T Evaluate(float position) const {
        if (keys.empty()) return T{};
        for (size_t i = 1; i < keys.size(); ++i) {
            const auto& [from, start] = keys[i - 1];
            const auto& [to, end] = keys[i];
            if (position < to) return from < to ? Lerp(start, end, (position - from) / (to - from)) : start;
        }
        return keys.back().second;
    }
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace engine
