/*
 * Sizes a canvas in reference units and poses its object to cover the screen, in screen points or
 * in front of a camera. OnEnable() registers it with the CanvasSystem, and each call of Fit()
 * brings size and pose up to date.
 */
#include "engine/ui/Canvas.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

BOOST_DESCRIBE_ENUM(Canvas::Scaling, Fit, Width, Height);
ENGINE_COMPONENT(Canvas, scaling, order, camera, distance);

void Canvas::OnFieldsSet() {
    rect_ = Get<RectTransform>();
    if (!rect_) rect_ = &object().Add<RectTransform>();
    rect_->Place();
    rect_->SetSize(Size());
}

void Canvas::OnEnable() {
    if (!rect_) OnFieldsSet();
    world().Get<CanvasSystem>().Add(*this);
    // Get() makes the system if there is none yet.
    world().Get<EventSystem>();
    Fit();
}

float Canvas::PointsPerUnit() const {
    // A 1080 by 2400 screen has ratios 0.75 and 0.9375. Fit takes 0.75, which makes Size() 1440 by
    // 3200.
    const Vec2 ratio = world().screen().Size() / kReference;
    if (scaling == Scaling::Fit) return std::min(ratio.x, ratio.y);
    return scaling == Scaling::Width ? ratio.x : ratio.y;
}

Vec2 Canvas::Size() const { return world().screen().Size() / PointsPerUnit(); }

Mat4 Canvas::WorldToScreen() const {
    if (!camera) return Mat4(1);
    // The inverse brings a world point back to canvas units, which are then scaled to points and
    // centred on the screen.
    return Compose({world().screen().Size() / 2.0f, 0}, kNoRotation, Vec3(PointsPerUnit())) *
           glm::inverse(object().WorldMatrix());
}

void Canvas::Fit() {
    rect_->SetSize(Size());
    Vec3 position(world().screen().Size() / 2.0f, 0);
    Quat rotation = kNoRotation;
    float scale = PointsPerUnit();
    if (camera) {
        position = camera->ViewportToWorldPoint({0.5f, 0.5f, distance});
        rotation = camera->object().Rotation();
        // Centre to top edge is half the view's height at that distance, so twice that over
        // Size().y is the world length of one unit.
        scale = 2 * Distance(position, camera->ViewportToWorldPoint({0.5f, 1, distance})) / Size().y;
    }
    // Setting a pose makes every pose below it stale, so one that has not changed is left alone.
    Object& root = object();
    const Vec3 localScale = scale / (root.parent() ? root.parent()->WorldScale() : Vec3(1));
    if (root.Position() != position) root.SetPosition(position);
    if (root.Rotation() != rotation) root.SetRotation(rotation);
    if (root.LocalScale() != localScale) root.SetLocalScale(localScale);
}

Vec2 Unproject(const Mat4& toScreen, Vec2 screenPoint) {
    // Takes off the translation, then undoes the 2 by 2 part, for points whose z is 0.
    return glm::inverse(glm::mat2(toScreen)) * (screenPoint - Vec2(toScreen[3]));
}

}  // namespace engine
