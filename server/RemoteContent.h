#pragma once

#include <string>

#include "client/Scripts/Data/Model/AppVerdata.h"
#include "client/Scripts/Data/Model/TimeStamp.h"

namespace server {

// Stands in for a content delivery network: the bundles and their catalogue are files of one folder, each reachable
// only by a signed URL that expires.
class RemoteContent {
public:
    static constexpr const char* kMapPath = "signedcontent";
    static constexpr const char* kFolder = "content/";

    RemoteContent(std::string directory, std::string key) : directory_(std::move(directory)), key_(std::move(key)) {}

    DataInfo::SignedCatalogResponse SignedMap(const std::string& origin, TimeStamp::Time now) const;

    // Whether this server signed that name, and the signature is still good. Only such a name is safe to read.
    bool IsSigned(const std::string& name, const std::string& expires, const std::string& signature,
                  TimeStamp::Time now) const;
    std::string PathOf(const std::string& name) const { return directory_ + "/" + name; }

private:
    std::string Signature(const std::string& name, const std::string& expires) const;

    std::string directory_;
    std::string key_;
};

}  // namespace server
