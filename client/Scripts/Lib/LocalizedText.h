#pragma once

#include <string>

#include "engine/core/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
struct Font;
class Label;
}  // namespace engine

// Gives a label the text of a key and the font of the current language, each time it is shown.
class LocalizedText : public engine::Component {
public:
    std::string key;                     // Empty leaves the label's text alone.
    bool sticky = false;                 // Keeps the label's own font.
    engine::Handle<engine::Label> text;  // The object's own label when not set.

    void UpdateText();
    // Fonts are resources, so all labels share them.
    engine::Asset<engine::Font> GetFontForLanguage(const std::string& lang) const;
    static bool IsCurrentLanguageRTL(const std::string& lang) { return lang == "AR"; }

    void Validate(const engine::Value& fields) override;

private:
    void OnEnable() override;
};
