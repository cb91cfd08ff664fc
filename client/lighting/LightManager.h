#pragma once

#include "client/lighting/DayNightCycle.h"

class IslandManager;

// The island's day and night: four hours, three of them day.
class LightManager : public DayNightCycle {
public:
    LightManager() : DayNightCycle(14400, 10800) {}

private:
    void OnStart() override;
    Clock ClockStyle() const override { return Clock::Hours; }
    void Announce() override;

    engine::Handle<IslandManager> islandManager;
};
