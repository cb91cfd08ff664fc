#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// The text fields of a multipart/form-data body, or nothing when it is not one. No body at all is a form without
// fields. The HTTP library's own reader turns away much that clients send: a form without fields, names without
// quotes, a parameter after the boundary, a last line without its line break.
std::optional<std::map<std::string, std::string>> ReadMultipart(std::string_view contentType, std::string_view body);

}  // namespace server
