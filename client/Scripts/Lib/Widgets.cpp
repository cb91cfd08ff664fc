/*
 * Small functions through which screens set texts, buttons, arrows and cards. The overloads that
 * take a path or only a button look up the missing part and hand it to the basic one.
 */
#include "client/Scripts/Lib/Widgets.h"

#include "client/Scripts/Animation/AnimBounce.h"
#include "engine/ui/Button.h"

void Bounce(const engine::Object* object) {
    // A null object is let through, so PressFeedback still clicks without a button.
    if (AnimBounce* bounce = object ? object->Get<AnimBounce>() : nullptr) bounce->resetAnim();
}

void PlayOwnSound(const engine::Object& object) {
    engine::AudioSource* source = object.Get<engine::AudioSource>();
    source ? source->Play() : PlayClick();
}

void PressFeedback(const engine::Object* button) {
    Bounce(button);
    PlayClick();
}

void SetPressable(const engine::Object* button, bool pressable) {
    // Here, unlike in Bounce, the button must not be null.
    button->Need<engine::Button>().SetEnabled(pressable);
}

void SetText(const engine::Object* object, std::string text) {
    if (!object) throw std::logic_error("no label for \"" + text + '"');
    object->Need<engine::Label>().text = std::move(text);
}

void SetText(const engine::Object& parent, std::string_view path, std::string text) {
    SetText(parent.Child(path), std::move(text));
}

void TintArrow(engine::Image& arrow, bool available) {
    constexpr float kLit = 0.8f, kDim = 0.2f;
    arrow.color = engine::kWhite.WithAlpha(available ? kLit : kDim);
}

void SetArrow(const engine::Object& button, engine::Image& arrow, bool available) {
    button.Need<AnimBounce>().SetEnabled(available);
    TintArrow(arrow, available);
}

void SetArrow(const engine::Object& button, bool available) {
    SetArrow(button, button.Need<engine::Image>(), available);
}

void ShowOwnership(const engine::Object& card, bool owned, bool equipped) {
    // An owned card that is not equipped shows Owned and BtnSummon. Equipping it keeps Owned and
    // swaps BtnSummon for Active and BtnUnSummon.
    card.Child("Owned")->SetActive(owned);
    card.Child("Active")->SetActive(equipped);
    card.Child("BtnPurchase")->SetActive(!owned);
    card.Child("BtnSummon")->SetActive(owned && !equipped);
    card.Child("BtnUnSummon")->SetActive(equipped);
}

std::string LevelText(int level) { return "Lv. " + std::to_string(level); }
