#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace builder {

// One sprite, drawn. Pixels are RGBA from the top row, not premultiplied.
struct Drawing {
    std::string name;
    engine::Value::Origin origin;
    engine::Vec2 size{0};
    engine::Vec4 border{0};  // Left, bottom, right, top.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// What all sprite files have in common: the tones and the SVG text of the shared shapes.
struct SpriteKit {
    engine::Value palette;
    std::string shared;
};

// Draws every <symbol> of an SVG file, once for each of its tones. docs/interface.md describes the format.
std::vector<Drawing> DrawSpriteSheet(const std::string& svg, const std::string& file, const SpriteKit& kit);

}  // namespace builder
