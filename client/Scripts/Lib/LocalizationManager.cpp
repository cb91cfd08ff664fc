/*
 * Picks a language code, loads its table of texts and answers look-ups from it. The stored choice
 * comes first, then the country that the server reported, then the device's locale, and English
 * last. Select keeps the current code, the setting and the table in step, and SetLanguage also
 * redraws the labels.
 */
#include "client/Scripts/Lib/LocalizationManager.h"

#include <algorithm>

#include "client/Scripts/Data/DataManager.h"
#include "client/Scripts/Data/Deployment.h"
#include "client/Scripts/Data/Model/Json.h"
#include "client/Scripts/Data/Model/LocalizationData.h"
#include "client/Scripts/Lib/LocalizedText.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LocalizationManager);

namespace {

// The keys of each column stand between commas.
struct Language {
    const char* code;
    std::string_view countries;
    std::string_view cultures;
    std::string_view systemNames;
};

// An empty column never matches. Latin American Spanish is therefore reached only by country, and
// Portuguese by country or system name.
constexpr Language kLanguages[] = {
    {"EN", ",US,GB,CA,AU,NZ,", ",en,", ""},
    {"KR", ",KR,", ",ko,", ",Korean,"},
    {"JP", ",JP,", ",ja,", ",Japanese,"},
    {"ZH", ",TW,MO,CN,HK,", ",zh,", ",Chinese,Chinese Simplified,Chinese Traditional,"},
    {"TH", ",TH,", ",th,", ",Thai,"},
    {"HI", ",IN,", ",hi,", ",Hindi,"},
    {"DE", ",DE,", ",de,", ",German,"},
    {"FR", ",FR,", ",fr,", ",French,"},
    {"ID", ",ID,", ",id,", ",Indonesian,"},
    {"PT_BR", ",BR,PT,", "", ",Portuguese,"},
    {"ES", ",ES,", ",es,", ",Spanish,"},
    {"ES_LA", ",MX,CO,AR,CL,PE,VE,UY,BO,PY,EC,GT,CR,HN,SV,PA,NI,DO,", "", ""},
    {"TR", ",TR,", ",tr,", ",Turkish,"},
    {"VI", ",VN,", ",vi,", ",Vietnamese,"},
};

std::optional<std::string> LanguageBy(std::string_view Language::*column, const std::string& key) {
    for (const Language& language : kLanguages) {
        // The commas around the key force a whole entry to match, so "Chinese" does not match
        // inside "Chinese Simplified".
        if ((language.*column).find(',' + key + ',') != std::string_view::npos) return language.code;
    }
    return std::nullopt;
}

// Changes only a to z, so the result does not depend on the C locale.
std::string UpperCase(std::string text) {
    for (char& c : text) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

}  // namespace

void LocalizationManager::OnCreate() {
    if (engine::ClaimInstance(instance, this)) {
        // The flag is static and outlives the component, so a new holder of the instance has to
        // clear it. A duplicate leaves it alone.
        init_plag = false;
    } else {
        object().Destroy();
    }
}

void LocalizationManager::InitLocalization() {
    // The fallback is worked out even when a language is stored, so DataManager must exist by now.
    // The result is stored in turn and wins at the next start.
    Select(StoredLanguage(GetSystemDefaultLanguage()));
    init_plag = true;
}

void LocalizationManager::SetLanguage(const std::string& lang) {
    Select(lang);
    UpdateAllText();
}

void LocalizationManager::Select(const std::string& lang) {
    currentLanguage = lang;
    world().settings().Set(kLanguageSetting, lang);
    LoadLocalizedText(lang);
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) {
    if (!localizedText) {
        // An early look-up does not store its choice, which leaves InitLocalization free to decide
        // by country later.
        currentLanguage = StoredLanguage(FallbackToDeviceLanguage());
        LoadLocalizedText(currentLanguage);
    }
    if (const auto found = localizedText->find(key); found != localizedText->end()) return found->second;
    engine::Warn("no " + currentLanguage + " text for " + key);
    return missingTextString;
}

void LocalizationManager::LoadLocalizedText(const std::string& lang) {
    // The table is created before anything can fail. With a missing file it stays empty but
    // present, so GetLocalizedValue can search it and does not load again for each key.
    localizedText.emplace();
    const std::string file = "Localization/localization_" + lang + ".json";
    if (!world().resources().Exists(file)) return;
    const LocalizationData table =
        FromJson<LocalizationData>(world().resources().Read(file)).value_or(LocalizationData());
    // If a key occurs twice, the later entry wins.
    for (const LocalizationItem& item : table.items) (*localizedText)[item.key] = item.value;
}

void LocalizationManager::UpdateAllText() {
    for (LocalizedText* label : world().FindAll<LocalizedText>()) label->UpdateText();
}

std::string LocalizationManager::StoredLanguage(const std::string& fallback) const {
    const std::string stored = world().settings().GetText(kLanguageSetting, fallback);
    const auto isStored = [&](const Language& language) { return language.code == stored; };
    return std::ranges::any_of(kLanguages, isStored) ? stored : fallback;
}

std::string LocalizationManager::GetSystemDefaultLanguage() const {
    return LanguageOfCountry(DataManager::instance->GetServerCountryCode).value_or(FallbackToDeviceLanguage());
}

std::string LocalizationManager::FallbackToDeviceLanguage() const {
    return LanguageOfDevice(world().Get<Deployment>().locale);
}

std::optional<std::string> LocalizationManager::LanguageOfCountry(std::string countryCode) {
    countryCode = UpperCase(std::move(countryCode));
    // An unknown country gives nothing, so that the caller can ask the device instead. A known
    // country without a row, such as SE, gives English.
    if (countryCode.empty() || countryCode == "UN") return std::nullopt;
    return LanguageBy(&Language::countries, countryCode).value_or("EN");
}

std::string LocalizationManager::LanguageOfDevice(const engine::DeviceLocale& locale) {
    const size_t dash = locale.culture.find('-');
    const std::string language = locale.culture.substr(0, dash);
    const std::string rest = dash == std::string::npos ? "" : locale.culture.substr(dash + 1);
    // Only the part up to the next dash counts: "es-MX" gives MX, and a culture without a dash
    // gives an empty region.
    const std::string region = UpperCase(rest.substr(0, rest.find('-')));

    // These two regional cases must come before the general search, where "es-MX" would match
    // plain ES. "pt-PT" passes both and the culture search, and ends at PT_BR through the system
    // name Portuguese.
    if (language == "es" && LanguageOfCountry(region) == "ES_LA") return "ES_LA";
    if (language == "pt" && region == "BR") return "PT_BR";
    if (const auto code = LanguageBy(&Language::cultures, language)) return *code;
    return LanguageBy(&Language::systemNames, locale.languageName).value_or("EN");
}
