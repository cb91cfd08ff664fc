#pragma once

#include <vector>

#include "client/Scripts/Data/ConstManager.h"
#include "engine/audio/AudioSource.h"

// The game's sound service, kept across scenes: the shared clip library, a pool of sources for one-shot sounds, the
// music, and the two mixer levels that follow the stored volumes.
class AudioManager : public engine::Component {
public:
    using Sound = engine::Sound;

    static constexpr const char* MUSIC_VOLUME_PARAM = "BGM_Volume";
    static constexpr const char* SOUND_VOLUME_PARAM = "SFX_Volume";
    static constexpr const char* PREF_MUSIC_VOLUME = ConstManager::PREF_MUSIC_VOLUME;
    static constexpr const char* PREF_SFX_VOLUME = ConstManager::PREF_SFX_VOLUME;

    static inline engine::Handle<AudioManager> Instance;

    // One-shot sounds always play at pitch 1, whatever variation is asked for.
    void Play2DSound(const Sound& clip, float pitchVariation = 0.1f);
    void PlaySound(const Sound& clip, engine::Vec3 position, float pitchVariation = 0.1f);

    // A fixed level other than 0 dB stands in for the stored volume until the next music, scene or volume change.
    void PlayBGMSound(const Sound& clip, float pitchVariation = 1, float fixedDB = 0);
    void StopBGMSound();
    void FadeOutSound(float fadeDuration);

    // From 0 to 1. The volume is stored as well.
    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void ApplySettings();

    // The clip of that field, such as "UI_Click" or "SFX_SkillSounds[5]"; no clip for any other text.
    Sound ClipByName(std::string_view name) const;

    std::string BMGGroup = MUSIC_VOLUME_PARAM, SFXGroup = SOUND_VOLUME_PARAM;
    int maxAudioSources = 20;
    engine::Handle<engine::AudioSource> audioSourceBGM;

    Sound BGM_Start, BGM_IntroVideo;
    std::vector<Sound> BGM_Sounds, BGM_PlaySounds, BGM_IslandSounds, BGM_BossMode;
    Sound SFX_DoorOpen, SFX_CandyGet, SFX_CubeGet, SFX_MonsterKill;
    std::vector<Sound> SFX_SkillSounds, SFX_MonsterSounds, SFX_BossSounds;
    Sound UI_Click, UI_Levelup, UI_ExpCharge, UI_RandomBoxEnter, UI_RandomBoxOpen, UI_GodGet, UI_PetGet;

    std::vector<engine::Handle<engine::AudioSource>> audioSources;
    int currentIndex = 0;

private:
    void OnCreate() override;
    void SetVolume(const char* level, const char* setting, float volume);
    void PlayAtCursor(const Sound& clip, float spatialBlend);
    engine::Routine FadeOut(float duration);

    engine::RoutineId fade_ = 0;
};

// The click that nearly every button makes.
void PlayClick();
