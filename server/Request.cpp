#include "server/Request.h"

#include <charconv>

#include "server/Refusal.h"

namespace server {
namespace {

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
    Require(found != form.end(), kMalformed);
    return found->second;
}

int Request::Int(const std::string& field, int least, int most) const { return Parse(Text(field), least, most); }

float Request::Float(const std::string& field, float least, float most) const {
    return Parse(Text(field), least, most);
}

}  // namespace server
