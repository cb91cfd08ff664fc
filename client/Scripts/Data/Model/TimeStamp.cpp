#include "client/Scripts/Data/Model/TimeStamp.h"

#include <date/date.h>

#include <sstream>

namespace TimeStamp {
namespace {

using namespace std::chrono_literals;

// The game's own form comes first. The server's clock and its letters may use any of them.
constexpr const char* kForms[] = {
    "%F %T", "%F %TZ", "%F %T UTC", "%F %T %Ez", "%F %T %z",    "%F %R",       "%F",
    "%FT%T", "%FT%TZ", "%FT%T%Ez",  "%FT%T%z",   "%Y/%m/%d %T", "%m/%d/%Y %T", "%a, %d %b %Y %T GMT"};

std::optional<Time> ParsePlain(std::string_view text) {
    // Without its fraction, since the parser overflows on a long run of digits where it expects one.
    std::string whole(text);
    if (const size_t dot = whole.find('.'); dot != std::string::npos) {
        whole.erase(dot, whole.find_first_not_of("0123456789", dot + 1) - dot);
    }
    for (const char* form : kForms) {
        std::istringstream in(whole);
        in.imbue(std::locale::classic());
        Time time;
        if (date::from_stream(in, form, time) && in.peek() == EOF) return time;
    }
    return std::nullopt;
}

}  // namespace

std::string Format(Time time) { return date::format(std::locale::classic(), "%F %T", time); }

std::optional<Time> Parse(std::string_view text) {
    // The parser reads these two marks but does not heed them.
    for (const auto& [mark, hours] : {std::pair(std::string_view(" AM"), 0h), {" PM", 12h}}) {
        if (!text.ends_with(mark)) continue;
        const std::optional<Time> time = ParsePlain(text.substr(0, text.size() - mark.size()));
        if (!time) return std::nullopt;
        const Time day = std::chrono::floor<std::chrono::days>(*time);
        return day + hours + (*time - day) % 12h;
    }
    return ParsePlain(text);
}

Time AtOffset(Time utc, int offsetMinutes) { return utc + std::chrono::minutes(offsetMinutes); }

std::chrono::seconds UntilMidnight(Time time) {
    return std::chrono::floor<std::chrono::days>(time) + std::chrono::days(1) - time;
}

Time NextDailyReset(Time stamp, int offsetMinutes) { return stamp + UntilMidnight(AtOffset(stamp, offsetMinutes)); }

bool IsResetDue(std::string_view stamp, Time now, int offsetMinutes) {
    const std::optional<Time> last = Parse(stamp);
    return last && now >= NextDailyReset(*last, offsetMinutes);
}

float MinutesSince(std::string_view stamp, Time now) {
    const Time then = Parse(stamp).value_or(now);
    return then < now ? std::chrono::duration<float, std::ratio<60>>(now - then).count() : 0;
}

}  // namespace TimeStamp
