/*
 * Copies the cycle's day flag into Data() and picks the clock's format from typePlayMode, which is
 * read again at each use.
 */
#include "client/lighting/LightManagerStage.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(LightManagerStage, DayNightCycle, typePlayMode);

DayNightCycle::Clock LightManagerStage::ClockStyle() const {
    return typePlayMode == 0 ? Clock::Hours : typePlayMode == 1 ? Clock::Minutes : Clock::None;
}

void LightManagerStage::Announce() { Data().isDay = isDay; }
