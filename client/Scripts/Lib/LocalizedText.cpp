/*
 * Gives a label the text and font of the chosen language. UpdateText runs when the label is
 * enabled, once the start-up has chosen, and again for each label when the language changes. Text
 * comes from LocalizationManager, fonts from the map here, and Validate checks keys against the
 * English table.
 */
#include "client/Scripts/Lib/LocalizedText.h"

#include <map>

#include "client/Scripts/Lib/LocalizationManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Font.h"

ENGINE_COMPONENT(LocalizedText, key, sticky, text);

namespace {

constexpr const char* defaultFont = engine::Font::kDefault;
constexpr const char *EN_Font = defaultFont, *DE_Font = defaultFont, *FR_Font = defaultFont, *ID_Font = defaultFont;
constexpr const char *PT_BR_Font = defaultFont, *ES_Font = defaultFont, *ES_LA_Font = defaultFont;
constexpr const char* KR_Font = "Fonts/NotoSansKR-Bold SDF";
constexpr const char* HI_Font = "Fonts/NotoSansDevanagari-Bold SDF";
constexpr const char* TH_Font = "Fonts/NotoSansThai-Bold SDF";
constexpr const char* ZH_Font = "Fonts/NotoSansSC-Bold SDF";
constexpr const char* JP_Font = "Fonts/NotoSansJP-Bold SDF";
constexpr const char* TR_Font = "Fonts/NotoSans-Bold SDF";
constexpr const char* VI_Font = "Fonts/BeVietnamPro-Bold SDF";

// The keys are the codes of LocalizationManager's language table. A language added there without a
// row here is drawn in the default font.
const std::map<std::string, const char*> kFonts = {
    {"EN", EN_Font}, {"KR", KR_Font},       {"JP", JP_Font}, {"ZH", ZH_Font}, {"TH", TH_Font},
    {"HI", HI_Font}, {"DE", DE_Font},       {"FR", FR_Font}, {"ID", ID_Font}, {"PT_BR", PT_BR_Font},
    {"ES", ES_Font}, {"ES_LA", ES_LA_Font}, {"TR", TR_Font}, {"VI", VI_Font},
};

// The keys of the language in which texts are first written.
struct KeyList {
    // Adds the extension itself, so callers name the table without ".json".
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
    // The manager's language stands in while no choice has been stored.
    const std::string language =
        world().settings().GetText(LocalizationManager::kLanguageSetting, manager.currentLanguage);
    if (!text) text = &object().Need<engine::Label>();
    if (!key.empty()) {
        // An empty translation leaves the label's present text alone. A missing key does not come
        // back empty but as the manager's "not found" text, which is shown.
        if (std::string value = manager.GetLocalizedValue(key); !value.empty()) text->text = std::move(value);
    }
    // A sticky label keeps its own font but still takes the translated text.
    if (!sticky) text->font = GetFontForLanguage(language);
    if (IsCurrentLanguageRTL(language)) text->align.min.x = text->align.max.x = 1;
}

engine::Asset<engine::Font> LocalizedText::GetFontForLanguage(const std::string& lang) const {
    const auto font = kFonts.find(lang);
    return {world().resources(), font == kFonts.end() ? defaultFont : font->second};
}

void LocalizedText::Validate(const engine::Value& fields) {
    // An empty key is allowed: such a label keeps its text and takes only the language's font and
    // alignment. Any other key must be in the English table, even if another language has it.
    if (key.empty() || world().resources().Load<KeyList>("Localization/localization_EN")->keys.contains(key)) return;
    fields["key"].Fail("unknown text key \"" + key + '"');
}
