#pragma once

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

// A named part of an atlas page.
struct Sprite {
    // A name is "atlas/sprite", or just "sprite" for one of the interface's atlas, "ui".
    static std::shared_ptr<Sprite> Load(Resources& resources, const std::string& name);

    std::shared_ptr<Texture> texture;
    // Texture coordinates; v counts from the top row, so `min` is the top left corner.
    Rect uv;
    // In the canvas's reference units, as it was drawn.
    Vec2 size{0};
    // The edges that keep their size when the sprite is sliced: left, bottom, right, top.
    Vec4 border{0};
};

}  // namespace engine
