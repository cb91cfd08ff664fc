/*
 * Works a rectangle out from its parent's. Place turns the scene's fields into a pivot, an
 * anchored position and a size beyond the anchor's span; Follow derives the position and size from
 * these and passes changes on to the children. The setters for size, pivot and anchor each change
 * one input and call Follow.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {

ENGINE_COMPONENT(RectTransform, anchor, pivot, at, size, margin, free);

void RectTransform::Place() {
    if (std::exchange(placed_, true)) return;
    pivot_ = pivot.value_or(anchor).Center();
    Vec2 position = at;
    for (const int axis : {0, 1}) {
        const bool stretches = anchor.min[axis] != anchor.max[axis];
        sizeOverAnchor_[axis] = stretches ? -margin.Total()[axis] : size[axis];
        // With margins of 10 and 30 in a parent 200 wide, a centred pivot and an anchor from 0 to
        // 1, the size is 200 - 40 = 160 and the position Lerp(10, -30, 0.5) = -10, so the
        // rectangle runs from 10 to 170.
        if (stretches) position[axis] += Lerp(margin.low[axis], -margin.high[axis], pivot_[axis]);
    }
    // Must come first: SetAnchoredPosition counts from the anchor point that Follow finds.
    Follow();
    SetAnchoredPosition(position);
}

void RectTransform::OnParentChanged(bool keptWorldPose) {
    // The local position already suits the new parent, so its anchor point goes in first;
    // otherwise Follow would shift the object by the difference between the two anchor points.
    if (keptWorldPose) anchorPoint_ = AnchorPoint();
    Follow();
}

Vec2 RectTransform::AnchoredPosition() const { return Vec2(object().LocalPosition()) - anchorPoint_; }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 local(anchorPoint_ + position, object().LocalPosition().z);
    if (local != object().LocalPosition()) object().SetLocalPosition(local);
}

void RectTransform::SetSize(Vec2 newSize) {
    if (newSize == size_) return;
    sizeOverAnchor_ = newSize - ParentRect().Size() * (anchor.max - anchor.min);
    Follow();
}

void RectTransform::SetPivot(Vec2 newPivot) {
    pivot_ = newPivot;
    Follow(true);
}

void RectTransform::SetAnchor(const Anchor& newAnchor) {
    anchor = newAnchor;
    Follow();
}

Vec3 RectTransform::WorldCenter() const {
    world().Get<CanvasSystem>().Settle();
    return object().TransformPoint({LocalRect().Center(), 0});
}

Vec2 RectTransform::ScreenCenter() const {
    const Vec3 center = WorldCenter();
    const Canvas* canvas = object().GetInParents<Canvas>();
    return canvas ? Vec2(canvas->WorldToScreen() * Vec4(center, 1)) : Vec2(center);
}

Vec2 RectTransform::FromScreen(Vec2 screenPoint) const {
    const Canvas* canvas = object().GetInParents<Canvas>();
    return Unproject((canvas ? canvas->WorldToScreen() : Mat4(1)) * object().WorldMatrix(), screenPoint);
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = object().parent() ? object().parent()->Get<RectTransform>() : nullptr;
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * glm::mix(anchor.min, anchor.max, pivot_);
}

void RectTransform::Follow(bool pivotChanged) {
    const Vec2 position = AnchoredPosition();
    anchorPoint_ = AnchorPoint();
    SetAnchoredPosition(position);

    const Vec2 newSize = ParentRect().Size() * (anchor.max - anchor.min) + sizeOverAnchor_;
    // A new pivot moves LocalRect even at the same size, so the children must follow then too.
    if (std::exchange(size_, newSize) == newSize && !pivotChanged) return;
    for (Object* child : object().children()) {
        RectTransform* rect = child->Get<RectTransform>();
        if (rect && rect->placed_) rect->Follow();
    }
}

}  // namespace engine
