/*
 * Picks a button's tint from its state and passes clicks on to onClick while it is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Button, onClick, interactable);

Color Button::Tint() const {
    constexpr Color kHeld{0.88f, 0.85f, 0.9f, 1};
    constexpr Color kUnavailable{0.72f, 0.64f, 0.74f, 1};
    // Comes first, so an unavailable button stays dimmed even while held.
    if (!interactable) return kUnavailable;
    return held_ ? kHeld : kWhite;
}

void Button::OnClick(PointerEvent&) {
    if (interactable) onClick.Invoke();
}

}  // namespace engine
