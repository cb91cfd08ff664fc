#include "server/RemoteContent.h"

#include <fmt/format.h>

#include <filesystem>

#include "client/Scripts/Data/Model/Crypto.h"

namespace server {
namespace {

constexpr std::chrono::hours kUrlLife{1};
constexpr const char* kCatalogueFile = "catalogue.json";
// How the catalogue names its files. The host does not exist, so a location is of no use until it is rewritten.
constexpr const char* kLocationPrefix = "https://content.invalid/";

}  // namespace

DataInfo::SignedCatalogResponse RemoteContent::SignedMap(const std::string& origin, TimeStamp::Time now) const {
    const std::string expires = std::to_string((now + kUrlLife).time_since_epoch().count());
    const auto urlOf = [&](const std::string& name) {
        return fmt::format("{}{}{}?expires={}&signature={}", origin, kFolder, name, expires, Signature(name, expires));
    };
    DataInfo::SignedCatalogResponse map{.catalogurl = urlOf(kCatalogueFile)};
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(directory_, noFolder)) {
        const std::string name = file.path().filename();
        if (file.is_regular_file() && name != kCatalogueFile)
            map.entries.push_back({kLocationPrefix + name, urlOf(name)});
    }
    return map;
}

bool RemoteContent::IsSigned(const std::string& name, const std::string& expires, const std::string& signature,
                             TimeStamp::Time now) const {
    // A matching signature also proves that the expiry is a number.
    return Crypto::SameSecret(signature, Signature(name, expires)) &&
           now.time_since_epoch().count() <= std::stoll(expires);
}

std::string RemoteContent::Signature(const std::string& name, const std::string& expires) const {
    return Crypto::HmacSha256Hex(key_, expires + "/" + name);
}

}  // namespace server
