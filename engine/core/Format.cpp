#include "engine/core/Format.h"

#include <fmt/core.h>
#include <charconv>
#include <cmath>

namespace engine {

std::string FormatGeneral(float number) { return number == 0 ? "0" : fmt::format("{:.7g}", number); }

std::string FormatFixed(float number, int decimals) {
    // Going through the 7 digits that a float holds makes 1.15f a half, as it was written, and not 1.1499999.
    const double scale = std::pow(10.0, decimals);
    const std::string digits = fmt::format("{:.7g}", number * scale);
    double scaled = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), scaled);
    const double rounded = std::round(scaled);
    return fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded / scale, decimals);
}

std::string FormatGrouped(int64_t number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

}  // namespace engine
