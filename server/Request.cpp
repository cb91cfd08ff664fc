#include "server/Request.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "server/Refusal.h"

namespace server {
namespace {

// Whether the text is well-formed UTF-8. Anything else would be altered on its way into a stored record, and then no
// longer match what the form said.
bool IsUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

template <class Number>
Number Parse(const std::string& text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    Require(error == std::errc() && end == text.data() + text.size() && number >= least && number <= most, kMalformed);
    return number;
}

}  // namespace

const std::string& Request::Text(const std::string& field) const {
    const auto found = form.find(field);
    Require(found != form.end() && IsUtf8(found->second), kMalformed);
    return found->second;
}

int Request::Int(const std::string& field, int least, int most) const { return Parse(Text(field), least, most); }

float Request::Float(const std::string& field, float least, float most) const {
    return Parse(Text(field), least, most);
}

}  // namespace server
