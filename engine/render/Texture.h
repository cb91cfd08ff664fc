#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"

namespace engine {

// A picture in memory, rows from the top. The renderer uploads it when it is first drawn, and again whenever `version`
// has changed, so nothing here needs a graphics context.
class Texture : public Tracked {
public:
    enum class Format { Rgba, Alpha };

    // Reads the PNG file of that name.
    static std::shared_ptr<Texture> Load(Resources& resources, const std::string& name);

    int width = 0, height = 0;
    Format format = Format::Rgba;
    std::vector<uint8_t> pixels;
    int version = 0;
};

std::string EncodePng(const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace engine
