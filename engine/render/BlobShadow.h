#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace engine {

// A soft round shadow on level ground below its object, however the object is turned.
class BlobShadow : public Visual {
public:
    // In the object's units.
    float radius = 0.5f;
    // How far below the object the ground is, in world units.
    float drop = 0;
    // Or the ground's height in the world. The shadow then fades as the object rises, and is gone while it is below.
    std::optional<float> ground;

    BlobShadow() { color = {0.22f, 0.16f, 0.55f, 0.26f}; }

    void Draw(DrawList& list) override;

private:
    void OnCreate() override;

    Asset<Sprite> sprite_;
};

}  // namespace engine
