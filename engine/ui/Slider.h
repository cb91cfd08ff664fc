#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Image;
class RectTransform;

// A value from 0 to 1, shown by a bar and, if it has one, a knob that runs across the width of the knob's parent.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    float value = 0;  // Code changes it with SetValue.
    bool interactable = true;
    Handle<Image> bar;
    Handle<RectTransform> knob;
    Event onValueChanged;

    // Runs the handlers when the value changes.
    void SetValue(float newValue);

    void OnPointerDown(PointerEvent& event) override { OnDrag(event); }
    void OnDrag(PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void Show();
};

}  // namespace engine
