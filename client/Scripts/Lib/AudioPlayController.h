#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

enum class SoundType { SFX, BGM, UI };

// Plays clips of the shared library by name, one after another from its start or when a scene asks.
class AudioPlayController : public engine::Component {
public:
    void PlaySoundByName(const std::string& soundName);
    engine::Sound GetAudioClipByName(const std::string& soundName) const;

    std::vector<std::string> SoundNames;
    bool PlayAwake = true;
    // Seconds before every sound, and after each sound that has an entry.
    float StartDelay = 0;
    std::vector<float> SoundDelays;
    SoundType PlayType = SoundType::SFX;
    float pitchVariation = 1, fixedDB = 0;

private:
    void OnStart() override;
    engine::Routine PlayList();
};
