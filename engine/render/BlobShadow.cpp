/*
 * Draws a flat sprite on the ground below an object, taking the ground from a fixed drop or from a
 * set height, where the shadow also fades.
 */
#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr const char* kSprite = "fx/shadow";
constexpr int kOrder = -10;
constexpr float kLift = 0.03f;  // Clear of the ground's own depth.
constexpr float kFadeHeight = 10;

}  // namespace

ENGINE_COMPONENT(BlobShadow, radius, drop, ground, color);

void BlobShadow::OnCreate() { sprite_ = {world().resources(), kSprite}; }

void BlobShadow::Draw(DrawList& list) {
    Vec3 center = object().Position();
    const float height = ground ? center.y - *ground : drop;
    // At 2.5 above a set ground the strength is 0.75, and from 10 up nothing is drawn.
    const float strength = ground ? 1 - height / kFadeHeight : 1;
    const float reach = radius * std::abs(object().WorldScale().x);
    center.y += kLift - height;
    // An object may sink by up to the shadow's radius before the shadow goes.
    if (height < -reach || strength <= 0 || !list.view.Sees({center - reach, center + reach}) || !sprite_.Get()) return;
    list.BeginQuads(*sprite_.Get()->texture, kOrder, center);
    list.AddQuad(*sprite_.Get(), center, kRight * reach, kForward * reach, color.WithAlpha(color.a * Clamp01(strength)),
                 false);
}

}  // namespace engine
