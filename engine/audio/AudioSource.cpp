/*
 * Tracks playback by an end time on the world's real clock, and tells the mixer when a sound
 * begins or is cut off.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(AudioSource, clip, output, volume, pitch, loop, playOnEnable, spatialBlend, minDistance, maxDistance);
ENGINE_HANDLERS(AudioSource, Play, Stop);

void AudioSource::Play() {
    Stop();
    if (!IsLive() || !clip || !clip.Get()) return;
    // A 3 second clip at pitch 1.5 ends 2 seconds from now.
    endsAt_ = loop ? std::numeric_limits<double>::infinity() : world().time().realNow + clip.Get()->Length() / pitch;
    world().Get<Audio>().Begin(*this);
}

void AudioSource::Stop() {
    // Clearing the time first means End runs once per Play.
    if (std::exchange(endsAt_, 0) != 0) world().Get<Audio>().End(*this);
}

bool AudioSource::IsPlaying() const { return world().time().realNow < endsAt_; }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace engine
