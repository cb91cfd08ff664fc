#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {

// Lets a scene bind handlers to an element's pointer events. A handler reads the touch from last().
class PointerEvents : public Component, public PressHandler, public DragHandler {
public:
    Event onDown, onDrag, onUp;

    const PointerEvent& last() const { return last_; }

    void OnPointerDown(PointerEvent& event) override { Relay(event, onDown); }
    void OnDrag(PointerEvent& event) override { Relay(event, onDrag); }
    void OnPointerUp(PointerEvent& event) override { Relay(event, onUp); }

private:
    void Relay(const PointerEvent& event, const Event& to);

    PointerEvent last_;
};

}  // namespace engine
