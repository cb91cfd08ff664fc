#pragma once

#include <cstdint>
#include <string>

// Numbers as text. None of these depends on the machine's locale.
namespace engine {

// Up to 7 significant digits, without trailing zeros: 25, 12.5.
std::string FormatGeneral(float number);

// A fixed number of decimals, rounded half away from zero: 0.25 with one decimal is 0.3.
std::string FormatFixed(float number, int decimals);

// With a comma between the thousands: 1,234,567.
std::string FormatGrouped(int64_t number);

}  // namespace engine
