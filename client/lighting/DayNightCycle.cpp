/*
 * Runs one clock, simulationTimeSec, and derives the lighting, the sun's angle, the phase icons
 * and the countdown from it. Enabling the component asks for the server's time; until the answer
 * replaces it, the clock goes on from the value it has. A frame first advances and wraps the clock
 * and settles isDay, because the steps after that read both. Without the two presets a frame does
 * nothing, so the clock stops too.
 */
#include "client/lighting/DayNightCycle.h"

#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/render/Atmosphere.h"
#include "engine/scene/Fields.h"

namespace {

// Positions in a preset.
constexpr float kDawn = 0.3f, kDusk = 0.7f;
constexpr float kDaySpan = 0.4f, kNightSpan = 0.6f;

}  // namespace

ENGINE_COMPONENT(DayNightCycle, DirectionalLight, DayNightPreset, LampPreset, IconMoon, IconTxt, RemainTime,
                 SunDirection);

// Day fills 0.3 to 0.7, and night runs from 0.7 past 1 to 0.3. Halfway through the night, 0.6 *
// 0.5 + 0.7 gives 1, which wraps to 0.
float DayNightCycle::AdjustNormalizedValue(float fullNormalized, bool isDay) {
    return isDay ? kDaySpan * fullNormalized + kDawn : std::fmod(kNightSpan * fullNormalized + kDusk, 1.0f);
}

void DayNightCycle::OnStart() {
    for (engine::Light* light : world().FindAll<engine::Light>()) {
        if (light->type != engine::Light::Type::Directional) SpotLights.emplace_back(light);
    }
}

void DayNightCycle::OnFrame() {
    if (!DayNightPreset.Get() || !LampPreset) return;
    const float time = simulationTimeSec = std::fmod(simulationTimeSec + DeltaTime(), cycleDurationSec);
    isDay = time < dayDurationSec;
    const float progress =
        isDay ? time / dayDurationSec : (time - dayDurationSec) / (cycleDurationSec - dayDurationSec);
    Illuminate(*DayNightPreset.Get(), AdjustNormalizedValue(progress, isDay));
    ShowPhase();
    Announce();
}

engine::Routine DayNightCycle::TakeServerTime() {
    const std::optional<TimeStamp::Time> now = co_await Data().GetCurrentTime();
    if (!now) {
        Toast("alert_servererror");
        co_return;
    }
    const auto sinceMidnight = *now - std::chrono::floor<std::chrono::days>(*now);
    // The server's day is cut into whole cycles: with a cycle of 14400 seconds, 05:00 is 18000
    // seconds and lands at 3600.
    simulationTimeSec = std::fmod(std::chrono::floor<std::chrono::seconds>(sinceMidnight).count(), cycleDurationSec);
}

void DayNightCycle::Illuminate(const LightPreset& preset, float position) {
    if (engine::Atmosphere* atmosphere = engine::Atmosphere::Current(world())) {
        atmosphere->ambient = preset.AmbientColour.Evaluate(position);
        atmosphere->fogColor = preset.FogColour.Evaluate(position);
    }
    const engine::Color sunlight = preset.DirectionalColour.Evaluate(position);
    if (DirectionalLight && DirectionalLight->enabled()) {
        DirectionalLight->color = sunlight;
        // The pitch is 18 degrees at position 0.3, 90 at 0.5 and 162 at 0.7.
        DirectionalLight->object().SetLocalRotation(engine::Euler(position * 360 - 90, SunDirection, 0));
    }
    for (engine::Light* lamp : SpotLights) {
        // The lamps are gathered once at the start, so one may have gone since.
        if (lamp && lamp->IsLive() && lamp->castsShadows) lamp->color = sunlight;
    }
}

void DayNightCycle::ShowPhase() {
    for (const auto* pair : {&IconMoon, &IconTxt}) {
        if ((*pair)[0]) (*pair)[0]->SetActive(isDay);
        if ((*pair)[1]) (*pair)[1]->SetActive(!isDay);
    }
    if (!RemainTime || ClockStyle() == Clock::None) return;
    const int left = static_cast<int>((isDay ? dayDurationSec : cycleDurationSec) - simulationTimeSec);
    const std::string hours = ClockStyle() == Clock::Hours ? fmt::format("{:02}:", left / 3600) : "";
    SetText(RemainTime, fmt::format("{}{:02}:{:02}", hours, left / 60 % 60, left % 60));
}
