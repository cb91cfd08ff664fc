#pragma once

#include <map>
#include <string>

namespace TimeZoneMappingInfo {

// The Windows name of each IANA time zone, from ICU's copy of the CLDR mapping.
class TimeZoneMapping {
public:
    // Filled at the first call.
    static const std::map<std::string, std::string>& mappingData();
};

}  // namespace TimeZoneMappingInfo
