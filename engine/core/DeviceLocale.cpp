/*
 * Turns ICU's default locale into a culture such as de-AT, or plain de without a country, and the
 * language's name in English.
 */
#include "engine/core/DeviceLocale.h"

#include <unicode/locid.h>

namespace engine {

DeviceLocale DeviceLocale::OfSystem() {
    const icu::Locale& locale = icu::Locale::getDefault();
    DeviceLocale device{locale.getLanguage(), ""};
    if (*locale.getCountry()) device.culture.append("-").append(locale.getCountry());
    icu::UnicodeString name;
    locale.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(device.languageName);
    return device;
}

}  // namespace engine
