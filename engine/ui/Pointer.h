#pragma once

#include "engine/core/Math.h"

// What a component implements to hear of touches. An element with any of these takes the touches inside its rectangle.
// Each kind of event goes to the nearest object, from the touched element upwards, that handles that kind.
namespace engine {

// Positions are screen points.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
    // A handler clears this when the press is not to end in a click.
    bool clicks = true;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
};

// OnPointerUp follows on the object that had OnPointerDown, wherever the finger has gone.
class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
    virtual void OnPointerUp(PointerEvent& /*event*/) {}
};

// The finger went down and up on the same element, and dragged nothing in between.
class ClickHandler : public virtual PointerHandler {
public:
    virtual void OnClick(PointerEvent& event) = 0;
};

class DragHandler : public virtual PointerHandler {
public:
    virtual void OnBeginDrag(PointerEvent& /*event*/) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& /*event*/) {}
};

class WheelHandler : public virtual PointerHandler {
public:
    // Steps away from the player are positive.
    virtual void OnWheel(float steps) = 0;
};

}  // namespace engine
