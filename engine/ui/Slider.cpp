/*
 * Turns a touch into a value and shows it. Dragging and code both go through SetValue, which
 * clamps, ignores an unchanged value, and updates bar and knob before the handlers run.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Slider, value, interactable, bar, knob, onValueChanged);

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    if (std::exchange(value, newValue) == newValue) return;
    Show();
    onValueChanged.Invoke(static_cast<double>(value));
}

void Slider::OnDrag(PointerEvent& event) {
    if (!interactable) return;
    const RectTransform& run = (knob ? *knob->object().parent() : object()).Need<RectTransform>();
    // On a run from -100 to 100, a touch at 50 gives 150 / 200 = 0.75.
    SetValue((run.FromScreen(event.position).x - run.LocalRect().min.x) / run.Size().x);
}

void Slider::Show() {
    if (bar) bar->fillAmount = value;
    if (knob) knob->SetAnchor({{value, 0.5f}, {value, 0.5f}});
}

}  // namespace engine
