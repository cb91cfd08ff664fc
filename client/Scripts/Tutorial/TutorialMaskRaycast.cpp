/*
 * Draws the veil with a round hole and decides which touches it stops. Paint takes the hole from
 * the material, while Blocks takes it from the target and the radius, so the two must be kept in
 * step.
 */
#include "client/Scripts/Tutorial/TutorialMaskRaycast.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Material.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_SUBCOMPONENT(TutorialMaskRaycast, Image, radius);

namespace {

constexpr int kHoleSegments = 40;

}  // namespace

// Two rings around the hole: its soft edge, and one that reaches beyond the screen.
void TutorialMaskRaycast::Paint(Painter& painter, const Rect& rect) {
    // Without a target or material there is no hole, and it paints as a plain image.
    if (!targetUI || !maskMaterial) return Image::Paint(painter, rect);
    const Vec2 screen = world().screen().Size();
    const Vec2 center = maskMaterial->GetVector(kCenter) * screen;
    const float hole = maskMaterial->GetFloat(kRadius) * screen.x;
    // Three screen diagonals reach past every corner, wherever on the screen the hole is.
    const float radii[] = {hole, hole + maskMaterial->GetFloat(kSoftness) * screen.x, 3 * Length(screen)};

    const RectTransform& place = object().Need<RectTransform>();
    const Sprite& picture = *sprite.Get();
    const auto cornerAt = [&](int ring, int segment) {
        const float angle = 2 * kPi * static_cast<float>(segment) / kHoleSegments;
        const Vec2 point = center + Vec2(std::sin(angle), std::cos(angle)) * radii[ring];
        // Only the innermost corners are transparent, so the first ring fades from clear to the
        // full colour.
        return Painter::Corner{place.FromScreen(point), picture.uv.Center(), ring == 0 ? color.WithAlpha(0) : color};
    };
    for (int ring = 0; ring < 2; ++ring) {
        for (int i = 0; i < kHoleSegments; ++i) {
            painter.Quad(*picture.texture,
                         {cornerAt(ring, i), cornerAt(ring + 1, i), cornerAt(ring + 1, i + 1), cornerAt(ring, i + 1)});
        }
    }
}

bool TutorialMaskRaycast::Blocks(Vec2 screenPoint) const {
    // Without a target every touch is stopped.
    return !targetUI || glm::distance(screenPoint, targetUI->ScreenCenter()) > radius;
}
