#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"

namespace engine {

BOOST_DESCRIBE_ENUM(Image::Fill, Horizontal, Radial);
BOOST_DESCRIBE_ENUM(Image::Aspect, Stretch, Inside, Cover);
ENGINE_SUBCOMPONENT(Image, Graphic, sprite, bottomColor, aspect, fill, fillAmount, corner, blocks);

namespace {

// The direction that lies a fraction of a turn clockwise from straight up.
Vec2 Clockwise(float turns) { return {std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi)}; }

Vec2 Within(const Rect& rect, Vec2 fraction) { return glm::mix(rect.min, rect.max, fraction); }

}  // namespace

// Paints parts of one picture in the image's colours. Parts are given as fractions from its bottom left corner.
class Image::Brush {
public:
    Brush(Painter& painter, const Image& image, const Sprite& picture, const Rect& whole)
        : painter_(painter), image_(image), picture_(picture), whole_(whole) {}

    void Box(const Rect& area, const Rect& part) const {
        if (area.Size().x <= 0 || area.Size().y <= 0) return;
        Quad(area, part, {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)});
    }

    // The corners are fractions of both the area and the part.
    void Quad(const Rect& area, const Rect& part, const std::array<Vec2, 4>& fractions) const {
        std::array<Painter::Corner, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 position = Within(area, fractions[i]);
            const Vec2 source = Within(part, fractions[i]);
            const float height = (position.y - whole_.min.y) / whole_.Size().y;
            corners[i] = {position, Within(picture_.uv, {source.x, 1 - source.y}),
                          Lerp(image_.bottomColor.value_or(image_.color), image_.color, height)};
        }
        painter_.Quad(*picture_.texture, corners);
    }

private:
    Painter& painter_;
    const Image& image_;
    const Sprite& picture_;
    Rect whole_;
};

void Image::Paint(Painter& painter, const Rect& rect) {
    const Sprite whole{texture, {{0, 0}, {1, 1}}, texture ? Vec2(texture->width, texture->height) : Vec2(0)};
    const Sprite* picture = texture ? &whole : sprite.Get();
    if (!picture || picture->size.x <= 0 || !(fillAmount > 0) || (color.a <= 0 && !bottomColor)) return;
    const Brush brush(painter, *this, *picture, rect);
    if (picture->border != Vec4(0) && fill != Fill::Radial) {
        PaintSliced(brush, *picture, rect);
    } else {
        PaintPlain(brush, *picture, rect);
    }
}

void Image::PaintSliced(const Brush& brush, const Sprite& picture, Rect rect) const {
    const Vec2 low(picture.border.x, picture.border.y), high(picture.border.z, picture.border.w);
    const Vec2 edges = low + high;
    // A sprite that is sliced along one axis only grows with the other.
    float scale = edges.y == 0 ? rect.Size().y / picture.size.y : corner;
    for (const int axis : {0, 1}) {
        if (edges[axis] > 0) scale = std::min(scale, rect.Size()[axis] / edges[axis]);
    }
    // A bar gets shorter rather than cut off, which keeps its round end; a very short one is squeezed.
    rect.max.x = Lerp(rect.min.x, rect.max.x, fillAmount);
    Vec2 scales(scale);
    if (edges.x > 0) scales.x = std::min(scale, rect.Size().x / edges.x);

    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scales, rect.max - high * scales, rect.max};
    const std::array<Vec2, 4> parts{Vec2(0), low / picture.size, 1.0f - high / picture.size, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            brush.Box({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                      {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

void Image::PaintPlain(const Brush& brush, const Sprite& picture, Rect rect) const {
    Rect part{{0, 0}, {1, 1}};
    const Vec2 stretch = rect.Size() / picture.size;
    if (aspect == Aspect::Inside) {
        const Vec2 half = picture.size * std::min(stretch.x, stretch.y) / 2.0f;
        rect = {rect.Center() - half, rect.Center() + half};
    } else if (aspect == Aspect::Cover) {
        const Vec2 half = stretch / std::max(stretch.x, stretch.y) / 2.0f;
        part = {0.5f - half, 0.5f + half};
    }

    const float amount = Clamp01(fillAmount);
    if (fill != Fill::Radial || amount == 1) {
        const Vec2 reach(amount, 1);
        return brush.Box({rect.min, Within(rect, reach)}, {part.min, Within(part, reach)});
    }
    // One quad for each quarter: the centre, where it begins, its corner, and where it ends.
    const auto rim = [&](float turns) {
        const Vec2 direction = Clockwise(std::min(turns, amount));
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    for (float from = 0; from < amount; from += 0.25f) {
        brush.Quad(rect, part, {Vec2(0.5f), rim(from), rim(from + 0.125f), rim(from + 0.25f)});
    }
}

}  // namespace engine
