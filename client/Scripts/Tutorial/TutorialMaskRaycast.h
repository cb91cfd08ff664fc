#pragma once

#include "engine/ui/Image.h"

namespace engine {
class Material;
class RectTransform;
}  // namespace engine

// The tutorial's veil. It takes every touch but those within the hole over its target, and paints the hole that its
// material describes.
class TutorialMaskRaycast final : public engine::Image {
public:
    // The material's parameters. The centre is a fraction of the screen's size; the radius and the width of the soft
    // edge are fractions of its width.
    static constexpr const char *kCenter = "_Center", *kRadius = "_Radius", *kSoftness = "_Softness";

    void Paint(engine::Painter& painter, const engine::Rect& rect) override;
    bool Blocks(engine::Vec2 screenPoint) const override;

    engine::Handle<engine::RectTransform> targetUI;
    float radius = 100;  // Screen points.
    engine::Handle<engine::Material> maskMaterial;
};
