#include "client/Scripts/Tutorial/TutorialMaskRaycast.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

ENGINE_SUBCOMPONENT(TutorialMaskRaycast, Image, radius);

namespace {

// The width of the hole's soft edge, as a fraction of the screen's.
constexpr float kSoftness = 0.02f;

}  // namespace

// The hole is placed at every drawing, so that it stays where touches get through while a popup is still opening.
void TutorialMaskRaycast::Paint(engine::Painter& painter, const engine::Rect& rect) {
    hole.reset();
    if (targetUI) hole = Hole{targetUI->ScreenCenter(), radius, kSoftness * world().screen().Size().x};
    Image::Paint(painter, rect);
}

bool TutorialMaskRaycast::Blocks(engine::Vec2 screenPoint) const {
    return !targetUI || glm::distance(screenPoint, targetUI->ScreenCenter()) > radius;
}
