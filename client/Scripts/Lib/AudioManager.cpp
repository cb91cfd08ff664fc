/*
 * Plays the sound effects and the music and keeps their volumes. Effects share a ring of sources
 * that OnCreate makes, with currentIndex as the cursor that moves on after each play; music has a
 * source of its own and at most one fade. Volumes reach the audio engine in decibels but are
 * stored as given, and are applied again after a scene has loaded. OnCreate must run before an
 * effect is played.
 */
#include "client/Scripts/Lib/AudioManager.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/Audio.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(AudioManager, BMGGroup, SFXGroup, maxAudioSources, audioSourceBGM, BGM_Start, BGM_IntroVideo,
                 BGM_Sounds, BGM_PlaySounds, BGM_IslandSounds, BGM_BossMode, SFX_DoorOpen, SFX_CandyGet, SFX_CubeGet,
                 SFX_MonsterKill, SFX_SkillSounds, SFX_MonsterSounds, SFX_BossSounds, UI_Click, UI_Levelup,
                 UI_ExpCharge, UI_RandomBoxEnter, UI_RandomBoxOpen, UI_GodGet, UI_PetGet);

namespace {

constexpr float kMutedDecibels = -80;
constexpr float kVolumeRangeDecibels = 40;
constexpr float kFullVolumeDistance = 2, kFaintestDistance = 10;

// The whole number in "[5]", or -1.
int IndexIn(std::string_view brackets) {
    if (brackets.size() < 3 || brackets.back() != ']') return -1;
    int index = -1;
    const char* end = &brackets.back();
    // The number must reach up to the closing bracket: in "[5x]" reading stops at the x, and the
    // result is -1.
    return std::from_chars(brackets.data() + 1, end, index).ptr == end ? index : -1;
}

}  // namespace

void AudioManager::OnCreate() {
    if (engine::ClaimInstance(Instance, this)) world().OnSceneLoaded(WhileAlive(&AudioManager::ApplySettings));
    for (int i = 0; i < maxAudioSources; ++i) {
        auto& source = world().CreateObject("AudioSource_" + std::to_string(i), &object())->Add<engine::AudioSource>();
        source.spatialBlend = 1;
        source.minDistance = kFullVolumeDistance;
        source.maxDistance = kFaintestDistance;
        source.output = SFXGroup;
        audioSources.emplace_back(&source);
    }
    ApplySettings();
}

// Takes the source at the cursor without looking for an idle one, so a sound still playing there
// is cut off. The second argument has no effect.
void AudioManager::Play2DSound(const Sound& clip, float) {
    if (clip) PlayAtCursor(clip, 0);
}

void AudioManager::PlaySound(const Sound& clip, engine::Vec3 position, float) {
    if (!clip) return;
    // A full turn without finding an idle source ends where it began, and that one is cut off.
    for (int tries = 0; tries < maxAudioSources && audioSources[currentIndex]->IsPlaying(); ++tries) {
        // Wraps round at the end: with 3 sources, 2 is followed by 0.
        currentIndex = (currentIndex + 1) % maxAudioSources;
    }
    // Must come before PlayAtCursor, which moves the cursor on to the next source.
    audioSources[currentIndex]->object().SetPosition(position);
    PlayAtCursor(clip, 1);
}

void AudioManager::PlayAtCursor(const Sound& clip, float spatialBlend) {
    engine::AudioSource& source = *audioSources[currentIndex];
    source.clip = clip;
    source.spatialBlend = spatialBlend;
    source.pitch = 1;
    source.Play();
    currentIndex = (currentIndex + 1) % maxAudioSources;
}

void AudioManager::PlayBGMSound(const Sound& clip, float pitchVariation, float fixedDB) {
    if (!clip) return;
    // A fade that is still running would silence the new tune.
    Stop(fade_);
    engine::AudioSource& music = *audioSourceBGM;
    // A finished fade leaves the source at volume 0, so it has to be turned up again for the new
    // tune.
    music.volume = 1;
    music.clip = clip;
    music.loop = true;
    music.pitch = pitchVariation;
    music.spatialBlend = 0;
    music.output = BMGGroup;
    // A fixedDB of 0 means the player's stored volume. Another value is set directly and leaves
    // the stored one alone.
    if (fixedDB != 0) {
        world().Get<engine::Audio>().SetLevel(MUSIC_VOLUME_PARAM, fixedDB);
    } else {
        SetMusicVolume(world().settings().GetFloat(PREF_MUSIC_VOLUME, 1));
    }
    music.Play();
}

void AudioManager::StopBGMSound() { audioSourceBGM->Stop(); }

void AudioManager::FadeOutSound(float fadeDuration) {
    // Two fades at once would both write the volume of the same source.
    Stop(fade_);
    fade_ = Run(FadeOut(fadeDuration));
}

engine::Routine AudioManager::FadeOut(float duration) {
    const float startVolume = audioSourceBGM->volume;
    for (float elapsed = 0; elapsed < duration;) {
        // Added before the volume is set, so the last round reaches silence. Half a second into a
        // fade of 2 seconds, a start volume of 0.8 has fallen to 0.6. A duration of 0 skips the
        // loop.
        elapsed += DeltaTime();
        audioSourceBGM->volume = startVolume * (1 - std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
    }
    audioSourceBGM->volume = 0;
    audioSourceBGM->Stop();
}

void AudioManager::SetMusicVolume(float volume) { SetVolume(MUSIC_VOLUME_PARAM, PREF_MUSIC_VOLUME, volume); }
void AudioManager::SetSoundVolume(float volume) { SetVolume(SOUND_VOLUME_PARAM, PREF_SFX_VOLUME, volume); }

void AudioManager::SetVolume(const char* level, const char* setting, float volume) {
    // The square makes low settings quieter: 1 gives 0 decibels, 0.5 gives (0.25 - 1) * 40 = -30,
    // and values just above 0 come close to -40. From 0 down it is -80, and above 1 it stays at 0.
    const float decibels = volume <= 0 ? kMutedDecibels : (std::min(volume * volume, 1.0f) - 1) * kVolumeRangeDecibels;
    world().Get<engine::Audio>().SetLevel(level, decibels);
    // Stores the volume and not the decibels, so that ApplySettings can pass it through the same
    // conversion again.
    world().settings().Set(setting, volume);
}

void AudioManager::ApplySettings() {
    SetMusicVolume(world().settings().GetFloat(PREF_MUSIC_VOLUME, 1));
    SetSoundVolume(world().settings().GetFloat(PREF_SFX_VOLUME, 1));
}

// Splits a name such as "SFX_SkillSounds[5]" into the field and the index 5. A single clip must
// match the whole name, a list the field alone. An unknown name, a list without an index or an
// index outside the list gives an empty Sound.
engine::Sound AudioManager::ClipByName(std::string_view name) const {
    const std::string_view field = name.substr(0, name.find('['));
    const int index = IndexIn(name.substr(field.size()));
    Sound found;
    // Goes through the described public members, so a clip can be found here only if its field is
    // one of them.
    boost::mp11::mp_for_each<boost::describe::describe_members<AudioManager, boost::describe::mod_public>>(
        [&](auto member) {
            const auto& value = this->*member.pointer;
            using Type = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Type, Sound>) {
                if (name == member.name) found = value;
            } else if constexpr (std::is_same_v<Type, std::vector<Sound>>) {
                if (field == member.name && index >= 0 && index < std::ssize(value)) found = value[index];
            }
        });
    return found;
}

void PlayClick() {
    // Without an instance the click is silent.
    if (AudioManager* audio = AudioManager::Instance) audio->Play2DSound(audio->UI_Click);
}
