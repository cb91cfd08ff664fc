/*
 * Sizes, culls and queues one textured quad for a sprite, turned as its facing asks.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr float kSpriteUnitsPerUnit = 100;

}  // namespace

ENGINE_COMPONENT(SpriteRenderer, sprite, color, size, facing, additive, order);

void SpriteRenderer::Draw(DrawList& list) {
    const Sprite* shown = sprite.Get();
    if (!shown || color.a <= 0) return;
    const Vec3 scale = object().WorldScale();
    // A sprite 200 units wide at scale 2 gets a half width of 200 / 100 / 2 * 2 = 2.
    const Vec2 half = (size == Vec2(0) ? shown->size / kSpriteUnitsPerUnit : size) / 2.f *
                      Vec2(scale.x, facing == Facing::Flat ? scale.z : scale.y);
    const Vec3 center = object().Position();
    // Half the diagonal reaches every corner however the quad is turned, so the test can precede
    // the rotation.
    if (!list.view.Sees({center - Length(half), center + Length(half)})) return;
    const Quat plane = PlaneOf(facing, object().Rotation(), list.view);
    list.BeginQuads(*shown->texture, order, center);
    list.AddQuad(*shown, center, plane * kRight * half.x, plane * kUp * half.y, color, additive);
}

}  // namespace engine
