/*
 * Turns clip names into sounds, as a timed list at the start or singly on request. Both paths meet
 * in PlaySoundByName, which looks the clip up and picks the AudioManager call by PlayType.
 */
#include "client/Scripts/Lib/AudioPlayController.h"

#include "client/Scripts/Lib/AudioManager.h"
#include "engine/scene/Fields.h"

BOOST_DESCRIBE_ENUM(SoundType, SFX, BGM, UI)
ENGINE_COMPONENT(AudioPlayController, SoundNames, PlayAwake, StartDelay, SoundDelays, PlayType, pitchVariation,
                 fixedDB);
ENGINE_HANDLERS(AudioPlayController, PlaySoundByName);

void AudioPlayController::OnStart() {
    if (PlayAwake) Run(PlayList());
}

engine::Routine AudioPlayController::PlayList() {
    for (size_t i = 0; i < SoundNames.size(); ++i) {
        if (StartDelay > 0) co_await engine::Seconds{StartDelay};
        PlaySoundByName(SoundNames[i]);
        // With StartDelay 1 and SoundDelays {2}, two names play at seconds 1 and 4, as the start
        // delay comes round again.
        if (i < SoundDelays.size()) co_await engine::Seconds{SoundDelays[i]};
    }
}

engine::Sound AudioPlayController::GetAudioClipByName(const std::string& soundName) const {
    return AudioManager::Instance ? AudioManager::Instance->ClipByName(soundName) : engine::Sound();
}

void AudioPlayController::PlaySoundByName(const std::string& soundName) {
    const engine::Sound clip = GetAudioClipByName(soundName);
    // A missing manager also gives no clip, so past this check Instance is set.
    if (!clip) return;
    AudioManager& audio = *AudioManager::Instance;
    switch (PlayType) {
        case SoundType::SFX: return audio.PlaySound(clip, object().Position(), pitchVariation);
        case SoundType::BGM: return audio.PlayBGMSound(clip, pitchVariation, fixedDB);
        case SoundType::UI: return audio.Play2DSound(clip, pitchVariation);
    }
}
