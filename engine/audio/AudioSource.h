#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time from its object's position. It plays in real time, and stops when it is disabled.
class AudioSource : public Component {
public:
    // From the start, cutting off what it was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    Sound clip;
    // The mixer level that it plays under.
    std::string output = "SFX_Volume";
    float volume = 1, pitch = 1;
    bool loop = false, playOnEnable = false;
    // At 0 it is heard alike everywhere. At 1 it comes from its side, and falls off with the inverse of the distance
    // between the two limits.
    float spatialBlend = 0;
    float minDistance = 2, maxDistance = 10;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    // Kept here and not asked of the device, so that the game behaves the same without one.
    double endsAt_ = 0;
};

}  // namespace engine
