#pragma once

#include "engine/render/Facing.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace engine {

// Draws a sprite in the world, centred on its object and unlit.
class SpriteRenderer : public Visual {
public:
    Asset<Sprite> sprite;
    // In the object's units. Without one, a hundred of the sprite's own units make one.
    Vec2 size{0};
    Facing facing = Facing::Object;
    bool additive = false;
    // Higher orders cover lower ones; within one order, nearer sprites cover farther ones.
    int order = 0;

    void Draw(DrawList& list) override;
};

}  // namespace engine
