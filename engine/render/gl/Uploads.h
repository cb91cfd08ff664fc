#pragma once

#include <unordered_map>

#include "engine/core/Handle.h"

namespace engine::gl {

// The copies that one context holds of things in memory, each made when it is first asked for.
template <class Source, class Copy>
class Uploads {
public:
    Copy& Of(const Source& source) { return entries_.try_emplace(&source, source).first->second.copy; }

    // Call before each frame: a new source may have the address of one that has gone.
    void DropOrphans() {
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.source; });
    }

private:
    struct Entry {
        explicit Entry(const Source& from) : source(&from), copy(from) {}

        Handle<const Source> source;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace engine::gl
