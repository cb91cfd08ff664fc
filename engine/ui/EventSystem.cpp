/*
 * Follows each finger from press to release and sends the events to handlers found by hit testing.
 * In the input phase, Begin stores the nearest press, click and drag handlers in a Press, Move may
 * turn the press into a drag, and End closes it and decides on the click. The Press holds handles
 * and Send accepts null, so a handler that has gone is passed over.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// How many screen points a finger may wander on a button before the list around it starts to scroll.
constexpr float kDragThreshold = 28;

template <class Handler>
Object* NearestWith(Object* object) {
    while (object && !object->Get<Handler>()) object = object->parent();
    return object;
}

// The type_identity_t leaves Argument to be deduced from the method alone, so the value given
// converts to the parameter's type instead of conflicting with it.
template <class Handler, class Argument>
void Send(Object* object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    // By index, since a handler may add a component.
    for (size_t i = 0; object && i < object->components().size(); ++i) {
        Component* component = object->components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsLive()) Guard(component, [&] { (handler->*method)(argument); });
    }
}

bool Takes(const Element& element, Vec2 point) {
    if (!element.rect || !element.takesTouches || (element.clip && !element.clip->Contains(point))) return false;
    // The clip is in screen points but the rectangle is in the element's own units, so the point
    // is brought back into those first.
    if (!element.rect->Contains(Unproject(element.toScreen, point))) return false;
    const Graphic* graphic = element.object->Get<Graphic>();
    return element.object->Get<PointerHandler>() || (graphic && graphic->IsLive() && graphic->Blocks(point));
}

}  // namespace

Object* EventSystem::HitTest(Vec2 screenPoint) const {
    CanvasSystem& canvases = world_.Get<CanvasSystem>();
    canvases.Settle();
    Object* topmost = nullptr;
    for (const Canvas* canvas : canvases.Canvases()) {
        WalkCanvas(*canvas, [&](const Element& element) {
            // Elements come from back to front, so the last one that takes the point wins.
            if (Takes(element, screenPoint)) topmost = element.object;
        });
    }
    return topmost;
}

bool EventSystem::IsPointerOverInterface() const { return HitTest(world_.input().pointer()) != nullptr; }

Component* EventSystem::focus() const { return focus_ && focus_->IsLive() ? focus_.Get() : nullptr; }

void EventSystem::SetFocus(Component* input) { focus_ = input; }

void EventSystem::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    const Input& input = world_.input();
    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) Begin(touch);
        const auto press = presses_.find(touch.finger);
        // A finger without a stored press is ignored.
        if (press == presses_.end()) continue;
        // Comes before End, so the release is judged at the finger's last position.
        Move(press->second, touch.position);
        if (touch.phase != TouchPhase::Ended) continue;
        End(press->second);
        presses_.erase(press);
    }
    if (input.wheel() != 0) {
        Send(NearestWith<WheelHandler>(HitTest(input.pointer())), &WheelHandler::OnWheel, input.wheel());
    }
}

void EventSystem::Begin(const Touch& touch) {
    // Cleared before any handler runs, so that one can claim the focus during this touch.
    focus_ = nullptr;
    Object* hit = HitTest(touch.position);
    Press& press = presses_[touch.finger] = {{touch.finger, touch.position, touch.position},
                                             NearestWith<PressHandler>(hit),
                                             NearestWith<ClickHandler>(hit),
                                             NearestWith<DragHandler>(hit)};
    Send(press.pressed.Get(), &PressHandler::OnPointerDown, press.event);
}

void EventSystem::Move(Press& press, Vec2 position) {
    PointerEvent& event = press.event;
    if (position == event.position) return;
    // The exchange stores the new position and yields the old one: from 10 to 14 gives a delta of
    // 4.
    event.delta = position - std::exchange(event.position, position);
    if (!press.draggable) return;
    if (!press.dragging) {
        // An object that takes both press and drag starts dragging at the first movement and keeps
        // its press. Otherwise the finger must get 28 points away from where it went down; at 27
        // nothing is sent.
        const bool ownDrag = press.draggable.Get() == press.pressed.Get();
        if (!ownDrag && Length(position - event.pressPosition) < kDragThreshold) return;
        press.dragging = true;
        event.clicks = false;
        // The press is given up here, so End does not send a second OnPointerUp for it.
        if (!ownDrag) Send(std::exchange(press.pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
        Send(press.draggable.Get(), &DragHandler::OnBeginDrag, event);
    }
    Send(press.draggable.Get(), &DragHandler::OnDrag, event);
}

void EventSystem::End(Press& press) {
    Send(press.pressed.Get(), &PressHandler::OnPointerUp, press.event);
    if (press.dragging) Send(press.draggable.Get(), &DragHandler::OnEndDrag, press.event);
    // A click needs a press that never became a drag and a release over the same click handler.
    // The hit test is made anew, after the handlers above have run.
    if (press.event.clicks && press.clickable &&
        NearestWith<ClickHandler>(HitTest(press.event.position)) == press.clickable.Get()) {
        Send(press.clickable.Get(), &ClickHandler::OnClick, press.event);
    }
}

}  // namespace engine
