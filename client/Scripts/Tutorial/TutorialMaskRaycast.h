#pragma once

#include "engine/ui/Image.h"

namespace engine {
class RectTransform;
}

// The tutorial's veil. It takes every touch but those within the hole over its target.
class TutorialMaskRaycast final : public engine::Image {
public:
    void Paint(engine::Painter& painter, const engine::Rect& rect) override;
    bool Blocks(engine::Vec2 screenPoint) const override;

    engine::Handle<engine::RectTransform> targetUI;
    float radius = 100;  // Screen points.
};
