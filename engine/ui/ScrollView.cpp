/*
 * Moves the content by drags, wheel steps and its own speed. A drag moves it at once and sums the
 * distance, from which OnLateFrame estimates the speed that carries it on after release. Overshoot
 * tells how far it lies beyond its ends; the wheel corrects that at once, OnLateFrame little by
 * little.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(ScrollView, content);

namespace {

constexpr float kWheelStep = 220;
constexpr float kStretchResistance = 0.35f;
constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kRestingSpeed = 20;
// Rates per second.
constexpr float kSpringRate = 14;
constexpr float kVelocityRate = 20;

}  // namespace

void ScrollView::OnBeginDrag(PointerEvent&) {
    dragging_ = true;
    velocity_ = 0;
}

void ScrollView::OnDrag(PointerEvent& event) {
    const RectTransform& viewport = Viewport();
    const float distance = (viewport.FromScreen(event.position) - viewport.FromScreen(event.position - event.delta)).y;
    dragged_ += distance;
    // An overshoot opposite in sign to the drag means the finger pulls further out, where the
    // content follows less.
    Move(Overshoot() * distance < 0 ? distance * kStretchResistance : distance);
}

void ScrollView::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(float steps) {
    velocity_ = 0;
    Move(steps * -kWheelStep);
    Move(Overshoot());
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::OnLateFrame() {
    const float seconds = world().time().realDelta;
    if (seconds <= 0) return;
    const float dragged = std::exchange(dragged_, 0);
    if (dragging_) {
        velocity_ = Lerp(velocity_, dragged / seconds, seconds * kVelocityRate);
        return;
    }
    Move(velocity_ * seconds);
    // A power of the time makes the fading independent of the frame rate: two frames of half a
    // second leave 0.05 of the speed, as one of a second does.
    velocity_ *= std::pow(kSpeedKeptPerSecond, seconds);
    if (const float overshoot = Overshoot(); overshoot != 0) {
        const float pull = Clamp01(seconds * kSpringRate);
        velocity_ *= (1 - pull) * (1 - pull);
        Move(std::abs(overshoot) < 1 ? overshoot : overshoot * pull);
    }
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
}

const RectTransform& ScrollView::Viewport() const { return content->object().parent()->Need<RectTransform>(); }

float ScrollView::Overshoot() const {
    const Rect view = Viewport().LocalRect();
    const float position = content->object().LocalPosition().y;
    const float alignLow = view.min.y - (position + content->LocalRect().min.y);
    const float alignHigh = view.max.y - (position + content->LocalRect().max.y);
    // Content 60 high, centred in a view 100 high, gives alignLow -20 and alignHigh 20. std::clamp
    // needs a low bound no greater than its high one, so content that fits returns here.
    if (alignHigh > alignLow) return alignHigh;
    return std::clamp(0.0f, alignHigh, alignLow);
}

void ScrollView::Move(float distance) {
    if (distance == 0) return;
    Vec2 position = content->AnchoredPosition();
    position.y += distance;
    content->SetAnchoredPosition(position);
}

}  // namespace engine
