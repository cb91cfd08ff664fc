/*
 * Splits a form body into its named text fields. ReadMultipart takes the boundary out of the
 * content type with Parameter, cuts the body at each delimiter, and uses Parameter again on a
 * part's header lines to find the field's name. The map is handed back only once the closing
 * delimiter has been seen, so a body cut short gives nothing.
 */
#include "server/Multipart.h"

#include <algorithm>
#include <cctype>

namespace server {
namespace {

constexpr std::string_view kLineEnd = "\r\n", kHeadersEnd = "\r\n\r\n";
constexpr std::size_t kNowhere = std::string_view::npos;

// The value of `; name=value` or `; name="value"` in header lines; empty when there is none.
std::string_view Parameter(std::string_view headers, std::string_view name) {
    // Only the sent letter is lowered, so callers must ask for a name in lower case.
    const auto sameLetter = [](unsigned char sent, char lower) { return std::tolower(sent) == lower; };
    for (std::size_t at = headers.find(';'); at != kNowhere; at = headers.find(';', at + 1)) {
        // At the end of the text the search gives npos, which substr would throw on; the size
        // gives an empty rest instead.
        const std::string_view rest = headers.substr(std::min(headers.find_first_not_of(' ', at + 1), headers.size()));
        // The match starts right after the semicolon and its spaces, so `filename=` is not taken
        // for `name`.
        if (!std::ranges::equal(rest.substr(0, name.size()), name, sameLetter)) continue;
        const std::string_view value = rest.substr(name.size());
        // Without a closing quote the length wraps to a huge number, and substr stops at the end
        // of the text.
        if (value.starts_with("=\"")) return value.substr(2, value.find('"', 2) - 2);
        if (value.starts_with('=')) return value.substr(1, value.find_first_of("; \r") - 1);
    }
    return {};
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadMultipart(std::string_view contentType, std::string_view body) {
    std::map<std::string, std::string> fields;
    if (body.empty()) return fields;
    const std::string_view boundary = Parameter(contentType, "boundary");
    if (boundary.empty()) return std::nullopt;

    // Every boundary begins a line, and the first may also begin the body.
    const std::string delimiter = std::string(kLineEnd).append("--").append(boundary);
    const std::string lines = std::string(kLineEnd).append(body);
    for (std::size_t at = lines.find(delimiter); at != kNowhere;) {
        const std::size_t start = at + delimiter.size();
        at = lines.find(delimiter, start);
        const std::string_view part = std::string_view(lines).substr(start, at - start);
        if (part.starts_with("--")) return fields;
        const std::size_t headersEnd = part.find(kHeadersEnd);
        if (headersEnd == kNowhere) continue;
        // A later part of the same name replaces the earlier one.
        fields[std::string(Parameter(part.substr(0, headersEnd), "name"))] =
            part.substr(headersEnd + kHeadersEnd.size());
    }
    return std::nullopt;
}

}  // namespace server
