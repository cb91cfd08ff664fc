#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class RectTransform;

// Moves `content` up and down inside its parent, the viewport. It glides on after a flick and springs back from
// beyond its ends, in real time. Content that fits stays at the top.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Handle<RectTransform> content;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnWheel(float steps) override;

private:
    void OnDisable() override;
    void OnLateFrame() override;

    const RectTransform& Viewport() const;
    // How far the content would have to move to be within its ends.
    float Overshoot() const;
    void Move(float distance);

    float velocity_ = 0;
    float dragged_ = 0;  // In this frame.
    bool dragging_ = false;
};

}  // namespace engine
