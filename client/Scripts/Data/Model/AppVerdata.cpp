#include "client/Scripts/Data/Model/AppVerdata.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "client/Scripts/Data/Model/RecordFields.h"

namespace DataInfo {

ApiEndpoints WithBase(const std::string& base, ApiEndpoints paths) {
    using Fields = boost::describe::describe_members<ApiEndpoints, boost::describe::mod_public>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { (paths.*field.pointer).insert(0, base); });
    return paths;
}

std::map<std::string, std::string> SignedCatalogResponse::ToDictionary() const {
    std::map<std::string, std::string> urls;
    for (const Entry& entry : entries) urls.emplace(entry.key, entry.value);
    return urls;
}

}  // namespace DataInfo
