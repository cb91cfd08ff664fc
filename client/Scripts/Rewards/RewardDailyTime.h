#pragma once

#include "client/Scripts/Data/Model/TimeStamp.h"
#include "engine/scene/Component.h"

// The calendar's clock, on its countdown label. Whenever it is shown it asks the server for the time, by which the
// day slots judge, and counts down to the next reset unless a reward is waiting.
class RewardDailyTime final : public engine::Component {
public:
    engine::Routine LoadServerTimeAndStartCountdown();
    bool GetServerTimeGetSuccess() const { return serverTimeGetSuccess; }

    engine::Handle<engine::Object> title;
    // Before the first answer, a time at which nothing is due.
    TimeStamp::Time serverTime;

private:
    void OnEnable() override { Run(LoadServerTimeAndStartCountdown()); }
    engine::Routine UpdateTimeRemaining();

    bool serverTimeGetSuccess = false;
};
