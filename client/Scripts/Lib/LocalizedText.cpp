#include "client/Scripts/Lib/LocalizedText.h"

#include <map>

#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Font.h"

ENGINE_COMPONENT(LocalizedText, key, sticky, text);

namespace {

// Every other language has the default font.
const std::map<std::string, std::string> kFonts = {
    {"KR", "Fonts/NotoSansKR-Bold SDF"},   {"HI", "Fonts/NotoSansDevanagari-Bold SDF"},
    {"TH", "Fonts/NotoSansThai-Bold SDF"}, {"ZH", "Fonts/NotoSansSC-Bold SDF"},
    {"JP", "Fonts/NotoSansJP-Bold SDF"},   {"TR", "Fonts/NotoSans-Bold SDF"},
    {"VI", "Fonts/BeVietnamPro-Bold SDF"},
};

// The keys of the language in which texts are first written.
struct KeyList {
    static std::shared_ptr<KeyList> Load(engine::Resources& resources, const std::string& name) {
        auto list = std::make_shared<KeyList>();
        const engine::Value table = resources.ReadJson(name + ".json");
        for (const engine::Value& item : table["items"].Items()) list->keys.insert(item.At("key").AsText());
        return list;
    }

    std::set<std::string> keys;
};

}  // namespace

void LocalizedText::OnEnable() {
    if (LocalizationManager::instance && LocalizationManager::init_plag) UpdateText();
}

void LocalizedText::UpdateText() {
    LocalizationManager& manager = *LocalizationManager::instance;
    const std::string language =
        world().settings().GetText(LocalizationManager::kLanguageSetting, manager.currentLanguage);
    if (!text) text = &object().Need<engine::Label>();
    if (!key.empty()) {
        if (std::string value = manager.GetLocalizedValue(key); !value.empty()) text->text = std::move(value);
    }
    if (!sticky) text->font = GetFontForLanguage(language);
    if (IsCurrentLanguageRTL(language)) text->align.min.x = text->align.max.x = 1;
}

engine::Asset<engine::Font> LocalizedText::GetFontForLanguage(const std::string& lang) const {
    const auto font = kFonts.find(lang);
    return {world().resources(), font == kFonts.end() ? engine::Font::kDefault : font->second};
}

void LocalizedText::Validate(const engine::Value& fields) {
    if (key.empty() || world().resources().Load<KeyList>("Localization/localization_EN")->keys.contains(key)) return;
    fields["key"].Fail("unknown text key \"" + key + '"');
}
