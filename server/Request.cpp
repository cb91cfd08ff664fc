#include "server/Request.h"

#include <charconv>
#include <string_view>

#include "server/Refusal.h"

namespace server {
namespace {

// Whether the text is well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates and
// nothing beyond U+10FFFF. Anything else would be altered on its way into a stored record, and then no longer match.
bool IsUtf8(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char lead = byte(at);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // The length of the sequence, and the range of its second byte.
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (text.size() - at < length || byte(at + 1) < low || byte(at + 1) > high) return false;
        for (std::size_t next = at + 2; next < at + length; ++next) {
            if (byte(next) < 0x80 || byte(next) > 0xBF) return false;
        }
        at += length;
    }
    return true;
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
