#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"

namespace engine {

// The named colours of the content. Each tone has four shades: "pink.light", "pink", "pink.dark" and "pink.deep".
struct Palette {
    static std::shared_ptr<Palette> Load(Resources& resources, const std::string& name);
    // Null for an unknown name.
    static const Value* Shade(const Value& tones, std::string_view name);

    // Also knows "white", and reads a suffix such as "/60" as an opacity in percent. Fails on an unknown name.
    Color Find(const Value& written) const;

    Value tones;
};

}  // namespace engine
