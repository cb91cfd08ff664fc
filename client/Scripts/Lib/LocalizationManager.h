#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/DeviceLocale.h"
#include "engine/scene/Component.h"

// Chooses the language and answers every look-up of a text, for the whole run.
class LocalizationManager final : public engine::Component {
public:
    static constexpr const char* missingTextString = "Localized text not found";
    static constexpr const char* kLanguageSetting = "SelectedLanguage";

    static inline engine::Handle<LocalizationManager> instance;
    // Whether the start-up has chosen the language. Until then labels keep the text that their scene gave them.
    static inline bool init_plag = false;

    void InitLocalization();
    void SetLanguage(const std::string& lang);
    // Before the start-up has chosen, this answers in the stored language or the device's.
    std::string GetLocalizedValue(const std::string& key);
    void LoadLocalizedText(const std::string& lang);
    void UpdateAllText();

    std::string GetSystemDefaultLanguage() const;
    std::string FallbackToDeviceLanguage() const;
    // Nothing when the server could not tell the country.
    static std::optional<std::string> LanguageOfCountry(std::string countryCode);
    static std::string LanguageOfDevice(const engine::DeviceLocale& locale);

    std::string currentLanguage = "EN";

private:
    void OnCreate() override;
    void Select(const std::string& lang);
    // The language in the settings, unless it is missing or one that the game lacks (a damaged file, say).
    std::string StoredLanguage(const std::string& fallback) const;

    std::optional<std::map<std::string, std::string>> localizedText;
};
