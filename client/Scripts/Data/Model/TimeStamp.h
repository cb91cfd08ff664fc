#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Time stamps, and the daily resets that fall on midnight at the server's UTC offset.
namespace TimeStamp {

using Time = std::chrono::sys_seconds;

// "yyyy-MM-dd HH:mm:ss".
std::string Format(Time time);
// Reads that form, ISO 8601, the form of HTTP headers and dates with slashes. A time without a zone is UTC.
std::optional<Time> Parse(std::string_view text);

// What the clocks show at that offset.
Time AtOffset(Time utc, int offsetMinutes);
// More than nothing and at most a day.
std::chrono::seconds UntilMidnight(Time time);
// The first midnight at the offset after the stamp, in UTC.
Time NextDailyReset(Time stamp, int offsetMinutes);
// False for a stamp that cannot be read.
bool IsResetDue(std::string_view stamp, Time now, int offsetMinutes);

// Never negative, and 0 for a stamp that cannot be read.
float MinutesSince(std::string_view stamp, Time now);

}  // namespace TimeStamp
