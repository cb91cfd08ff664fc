#pragma once

#include <array>
#include <vector>

#include "client/lighting/LightPreset.h"
#include "engine/render/Light.h"

// What the island's and the stage's day and night have in common. The cycle starts from the server's time of day and
// goes on in game time; it colours the light, turns the sun, and shows an icon and the time left in the phase.
class DayNightCycle : public engine::Component {
public:
    engine::Handle<engine::Light> DirectionalLight;
    // Only the first is sampled, but the cycle stands still unless both are set.
    engine::Asset<LightPreset> DayNightPreset, LampPreset;
    // The first of each is shown by day, the second by night.
    std::array<engine::Handle<engine::Object>, 2> IconMoon, IconTxt;
    engine::Handle<engine::Object> RemainTime;
    // The sun's yaw, in degrees.
    float SunDirection = 170;

    const float cycleDurationSec, dayDurationSec;
    float simulationTimeSec = 0;
    bool isDay = true;
    std::vector<engine::Handle<engine::Light>> SpotLights;

    // The position in the presets, from the progress through the day or the night.
    static float AdjustNormalizedValue(float fullNormalized, bool isDay);

protected:
    enum class Clock { Hours, Minutes, None };

    DayNightCycle(float cycleSeconds, float daySeconds) : cycleDurationSec(cycleSeconds), dayDurationSec(daySeconds) {}

    void OnStart() override;
    virtual Clock ClockStyle() const = 0;
    // Tells the game whether it is day, in every frame.
    virtual void Announce() = 0;

private:
    void OnEnable() override { Run(TakeServerTime()); }
    void OnFrame() override;
    engine::Routine TakeServerTime();
    void Illuminate(const LightPreset& preset, float position);
    void ShowPhase();
};
