/*
 * Edits UTF-8 text while the element holds the focus, which a touch gives it. Each late frame
 * applies backspace, then the typed text, then gives up the focus on return or escape. Show
 * follows with or without focus, and brings label, placeholder and caret in line.
 */
#include "engine/ui/TextInput.h"

#include "engine/scene/Fields.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(TextInput, text, limit, label, placeholder, caret);

namespace {

constexpr double kBlinkSeconds = 1;

bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

}  // namespace

void TextInput::OnPointerDown(PointerEvent&) { world().Get<EventSystem>().SetFocus(this); }

void TextInput::OnLateFrame() {
    EventSystem& events = world().Get<EventSystem>();
    if (events.focus() == this) {
        const Input& input = world().input();
        if (input.KeyPressed("backspace")) Erase();
        Type(input.text());
        if (input.KeyPressed("return") || input.KeyPressed("escape")) events.SetFocus(nullptr);
    }
    Show();
}

void TextInput::Type(const std::string& typed) {
    auto length = std::ranges::count_if(text, BeginsCharacter);
    for (const char byte : typed) {
        // Without the cast, bytes from 0x80 up could be negative and would be dropped as control
        // characters.
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // Stops before a character's first byte, so the limit never leaves half a character.
        if (BeginsCharacter(byte) && ++length > limit) return;
        text += byte;
    }
}

void TextInput::Erase() {
    while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
    // The loop has removed the continuation bytes; this takes the byte that begins the character.
    if (!text.empty()) text.pop_back();
}

void TextInput::Show() {
    const bool focused = world().Get<EventSystem>().focus() == this;
    label->text = text;
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (!caret) return;
    caret->object().SetActive(focused && std::fmod(world().time().realNow, kBlinkSeconds) < kBlinkSeconds / 2);
    if (focused) caret->SetAnchoredPosition({label->Measure(label->object().Need<RectTransform>().Size()).x, 0});
}

}  // namespace engine
