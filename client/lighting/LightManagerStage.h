#pragma once

#include "client/lighting/DayNightCycle.h"

// A stage's day and night: twelve minutes, nine of them day. Monsters drop stars by the flag that it keeps.
class LightManagerStage : public DayNightCycle {
public:
    // The clock shows hours for 0, only minutes and seconds for 1, and is left alone otherwise.
    int typePlayMode = 0;

    LightManagerStage() : DayNightCycle(720, 540) {}

    bool GetIsDay() const { return isDay; }

private:
    Clock ClockStyle() const override;
    void Announce() override;
};
