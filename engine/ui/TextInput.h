#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Label;
class RectTransform;

// One line of typed text. It takes the keyboard when touched, and lets go on return or a touch elsewhere.
class TextInput : public Component, public PressHandler {
public:
    std::string text;
    int limit = 32;       // In characters.
    Handle<Label> label;  // Aligned left.
    Handle<Object> placeholder;
    Handle<RectTransform> caret;  // Anchored to the label's left edge.

    void OnPointerDown(PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void OnLateFrame() override;
    void Type(const std::string& typed);
    void Erase();
    void Show();
};

}  // namespace engine
