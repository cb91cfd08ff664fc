#pragma once

#include <memory>
#include <optional>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite in an element's rectangle, tinted by `color`. A sprite with a border is sliced, so that its corners keep
// their shape at any size.
class Image : public Graphic {
public:
    // How `fillAmount` uncovers the picture: from the left, or clockwise from the top.
    enum class Fill { Horizontal, Radial };
    // Inside keeps the picture's proportions and shows all of it; Cover keeps them and crops it.
    enum class Aspect { Stretch, Inside, Cover };
    Asset<Sprite> sprite;
    std::shared_ptr<Texture> texture;  // Shown whole in place of the sprite.
    std::optional<Color> bottomColor;  // Makes `color` the top of a gradient.
    Aspect aspect = Aspect::Stretch;
    Fill fill = Fill::Horizontal;
    float fillAmount = 1;
    float corner = 1;  // Scales a sliced sprite's border.
    bool blocks = false;

    void Paint(Painter& painter, const Rect& rect) override;
    bool Blocks(Vec2 /*screenPoint*/) const override { return blocks; }

private:
    class Brush;

    void PaintSliced(const Brush& brush, const Sprite& picture, Rect rect) const;
    void PaintPlain(const Brush& brush, const Sprite& picture, Rect rect) const;
};

}  // namespace engine
