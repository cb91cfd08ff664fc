/*
 * Rewrites the label once a second without end, so a routine that awaits it does not get past it.
 * The time is the given server time plus one second a pass; the device's clock is not read.
 */
#include "client/Scripts/Rewards/DailyCountdown.h"

#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/Widgets.h"

engine::Routine CountDownToReset(engine::Handle<engine::Object> label, TimeStamp::Time serverTime) {
    const int offsetHours = Data().GetServerUtcOffset / 60;
    // An offset of 540 minutes gives "+9" and -300 gives "-5". Zero is apart because the sign
    // format would make it "+0".
    const std::string offset = offsetHours == 0 ? "0" : fmt::format("{:+}", offsetHours);
    for (TimeStamp::Time local = TimeStamp::AtOffset(serverTime, Data().GetServerUtcOffset);;
         local += std::chrono::seconds(1)) {
        // The remainder turns a full day into 00:00:00.
        const std::chrono::hh_mm_ss left(CommonLibrary::GetTimeUntilNextUTCReset(local) % std::chrono::days(1));
        SetText(label,
                Localized("title_resettime") + fmt::format("{} : {:02}:{:02}:{:02}", offset, left.hours().count(),
                                                           left.minutes().count(), left.seconds().count()));
        co_await engine::Seconds(1);
    }
}
