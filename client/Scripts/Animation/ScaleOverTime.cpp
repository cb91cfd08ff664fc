/*
 * Eases the scale from startScale to endScale, quickly at first and then ever more slowly;
 * StartScaling begins or restarts it, and OnFrame carries it on until the duration is over.
 */
#include "client/Scripts/Animation/ScaleOverTime.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ScaleOverTime, startScale, endScale, duration, autoplay);
ENGINE_HANDLERS(ScaleOverTime, StartScaling);

void ScaleOverTime::StartScaling() {
    elapsedTime = 0;
    isScaling = true;
    // Otherwise an object shown late in a frame would flash at full size first.
    object().SetLocalScale(startScale);
}

void ScaleOverTime::OnEnable() {
    if (autoplay) StartScaling();
}

void ScaleOverTime::OnStart() { object().SetLocalScale(startScale); }

void ScaleOverTime::OnFrame() {
    if (!isScaling) return;
    constexpr float kHalvings = 10;
    elapsedTime += DeltaTime();
    isScaling = elapsedTime < duration;
    // Each tenth of the duration halves the distance left, so half-way through about 97% is done.
    // The curve would stop 1/1024 short, so the end is set exactly; a duration of 0 goes straight
    // there without dividing.
    object().SetLocalScale(
        isScaling ? engine::Lerp(startScale, endScale, 1 - std::exp2(-kHalvings * elapsedTime / duration)) : endScale);
}
