/*
 * Builds a map from ICU's time zone IDs to Windows zone names on first use and shares it from then
 * on.
 */
#include "client/Scripts/Data/Model/TimeZoneMapping.h"

#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <memory>

namespace TimeZoneMappingInfo {
namespace {

std::map<std::string, std::string> ReadMapping() {
    std::map<std::string, std::string> mapping;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> zones(icu::TimeZone::createEnumeration(status));
    while (const icu::UnicodeString* zone = zones ? zones->snext(status) : nullptr) {
        // A status of its own, since ICU calls do nothing once theirs holds a failure, and one bad
        // zone would end the loop.
        UErrorCode lookUp = U_ZERO_ERROR;
        icu::UnicodeString windowsName;
        if (icu::TimeZone::getWindowsID(*zone, windowsName, lookUp).isEmpty()) continue;
        std::string key;
        windowsName.toUTF8String(mapping[zone->toUTF8String(key)]);
    }
    return mapping;
}

}  // namespace

const std::map<std::string, std::string>& TimeZoneMapping::mappingData() {
    // Initialised once, even when threads race for the first call.
    static const auto mapping = ReadMapping();
    return mapping;
}

}  // namespace TimeZoneMappingInfo
