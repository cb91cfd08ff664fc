#pragma once

#include <optional>
#include <string>

#include "client/Scripts/Data/Model/AppVerdata.h"
#include "server/Economy.h"

// The plain web pages behind the game's links.
namespace server {

inline constexpr const char* kPagesFolder = "pages/";

DataInfo::EtcUrls PageLinks(const std::string& origin);

// The HTML of the page of that name.
std::optional<std::string> RenderPage(const std::string& name, const Economy& economy);

}  // namespace server
