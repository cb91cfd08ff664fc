/*
 * Plays the game's sounds through the real mixer and judges them by the samples that come out, so
 * volume curves, fades and the clips themselves are measured in decibels. Listen advances the game
 * and the mixer together, TitleTune gives each measurement the same starting point, and Decibels
 * turns samples into a level. The tests of the clips read whole files instead, without playing
 * them. The last test uses an ordinary test world to see what a damaged file does.
 */
#include "client/Scripts/Lib/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "tests/engine/TestWorld.h"

namespace {

using engine::Audio;

// The real library, mixed on a loopback device.
class Mixer : public testing::Test {
protected:
    Mixer() {
        world.Get<Audio>().OpenLoopback();
        // Creating this object sets AudioManager::Instance, which audio() dereferences without a
        // check.
        world.Instantiate({world.resources(), "boot/AudioManager"});
    }

    std::vector<float> Listen(float seconds) {
        std::vector<float> heard;
        // Each step runs a game frame and then mixes the same tenth of a second, so a volume
        // changed by that frame is heard in the samples that follow it.
        for (float elapsed = 0; elapsed < seconds; elapsed += 0.1f) {
            world.Frame(0.1f);
            std::ranges::copy(world.Get<Audio>().Mix(0.1f), std::back_inserter(heard));
        }
        return heard;
    }
    static double Decibels(const std::vector<float>& samples) {
        // The tiny starting energy keeps silence at a finite level instead of taking the logarithm
        // of 0. A steady amplitude of 0.1 has a mean energy of 0.01 and gives -20. The list must
        // not be empty, as its size is the divisor.
        double energy = 1e-20;
        for (const float sample : samples) energy += sample * sample;
        return 10 * std::log10(energy / static_cast<double>(samples.size()));
    }
    // A clip's whole stereo signal.
    static std::vector<float> Samples(const engine::Sound& clip) {
        std::vector<float> samples(clip.Get()->frames * 2);
        engine::AudioReader(clip.Shared()).Read(samples);
        return samples;
    }
    std::vector<float> TitleTune(float volume, float fixedDB = 0) {
        // The old tune is stopped and what remains of it is mixed and thrown away, so it cannot
        // colour the measurement. Each call then hears the same first two seconds of the title
        // tune.
        audio().StopBGMSound();
        Listen(0.3f);
        audio().SetMusicVolume(volume);
        audio().PlayBGMSound(audio().BGM_Start, 1, fixedDB);
        return Listen(2);
    }
    static AudioManager& audio() { return *AudioManager::Instance; }

    engine::World world{{.contentDirectory = engine::ProgramDirectory() + "/../content"}};
};

TEST_F(Mixer, TheMeasuredMixFollowsTheVolumeCurve) {
    // The other levels are compared with this one, which cancels out the loudness of the tune
    // itself. Volumes above 1 count as 1, and the curve is much steeper than a linear one, where
    // half the volume would be only about 6 dB lower.
    const double full = Decibels(TitleTune(1));
    EXPECT_GT(full, -40);
    EXPECT_NEAR(Decibels(TitleTune(1.2f)) - full, 0, 0.5);
    EXPECT_NEAR(Decibels(TitleTune(0.8f)) - full, -14.4, 0.5);
    EXPECT_NEAR(Decibels(TitleTune(0.5f)) - full, -30, 0.5);
    EXPECT_LT(Decibels(TitleTune(0)) - full, -79);

    // A fixed level takes the place of the music volume, so the tune is heard even at volume 0. A
    // boost of 20 dB must still not push the samples past full scale.
    const std::vector<float> fixed = TitleTune(0, 10);
    EXPECT_NEAR(Decibels(fixed) - full, 10, 1);
    EXPECT_LE(std::ranges::max(TitleTune(0, 20)), 1.001f);
}

TEST_F(Mixer, AFadeEndsInSilenceButSparesTheNextTune) {
    TitleTune(1);
    audio().FadeOutSound(1);
    Listen(1.3f);
    EXPECT_FALSE(audio().audioSourceBGM->IsPlaying());

    // Its last frame overshoots the length of the fade.
    TitleTune(1);
    audio().FadeOutSound(0.25f);
    // Frames of 0.1 seconds reach 0.3 on the third pass, where a straight fade over 0.25 would
    // give a volume of -0.2.
    for (int frame = 0; frame < 4; ++frame) {
        world.Frame(0.1f);
        EXPECT_GE(audio().audioSourceBGM->volume, 0) << frame;
    }
    EXPECT_FALSE(audio().audioSourceBGM->IsPlaying());

    TitleTune(1);
    audio().FadeOutSound(1);
    // A new tune has to cancel the fade in progress. Listening for 1.3 seconds goes past the
    // fade's end, so a fade left running would have silenced it.
    audio().PlayBGMSound(audio().BGM_IntroVideo);
    Listen(1.3f);
    EXPECT_GT(Decibels(Listen(1)), -40);
}

TEST_F(Mixer, APositionalSoundPrefersAnIdleSource) {
    // Five sounds keep sources 0 to 4 busy. Starting at index 3, the search has to pass 3 and 4,
    // take 5 and leave the index at 6.
    for (int i = 0; i < 5; ++i) audio().Play2DSound(audio().UI_Levelup);
    audio().currentIndex = 3;
    audio().PlaySound(audio().SFX_DoorOpen, {1, 2, 3});
    EXPECT_EQ(audio().audioSources[5]->clip, audio().SFX_DoorOpen);
    EXPECT_EQ(audio().currentIndex, 6);
}

TEST_F(Mixer, ClipsAreFoundByFieldName) {
    EXPECT_EQ(audio().ClipByName("UI_Click"), audio().UI_Click);
    EXPECT_EQ(audio().ClipByName("SFX_SkillSounds[5]"), audio().SFX_SkillSounds[5]);
    // An index past the end, an index that is no number, a list without an index, a single clip
    // with one, a field that holds no clip and a broken name all give an empty sound.
    for (const char* name : {"BGM_Sounds[7]", "BGM_Sounds[x]", "BGM_Sounds", "UI_Click[0]", "maxAudioSources", "["}) {
        EXPECT_FALSE(audio().ClipByName(name)) << name;
    }
}

TEST_F(Mixer, TunesAreEvenlyLoudAndLoopWithoutAClickOrAGap) {
    std::vector<engine::Sound> tunes{audio().BGM_IntroVideo};
    for (const auto* list :
         {&audio().BGM_Sounds, &audio().BGM_PlaySounds, &audio().BGM_IslandSounds, &audio().BGM_BossMode}) {
        tunes.insert(tunes.end(), list->begin(), list->end());
    }
    for (const engine::Sound& tune : tunes) {
        const std::vector<float> samples = Samples(tune);
        EXPECT_NEAR(Decibels(samples), -25, 2.5) << tune.name();
        // Samples alternate between left and right, so size - 2 is the last left one. A loop plays
        // it right before the first, and a large step between them would be heard as a click.
        EXPECT_LT(std::abs(samples[0] - samples[samples.size() - 2]), 0.04f) << tune.name();
        // With two channels this is the last tenth of a second; silence there would be a gap in
        // the loop.
        EXPECT_GT(Decibels({samples.end() - Audio::kMixRate / 5, samples.end()}), -50) << tune.name();
    }
}

// Effects are judged by their loudest moment, since most of a short clip is its tail.
TEST_F(Mixer, EffectsAreEvenlyLoud) {
    std::vector<engine::Sound> effects{audio().SFX_DoorOpen,    audio().SFX_CandyGet,      audio().SFX_CubeGet,
                                       audio().SFX_MonsterKill, audio().UI_Click,          audio().UI_Levelup,
                                       audio().UI_ExpCharge,    audio().UI_RandomBoxEnter, audio().UI_RandomBoxOpen,
                                       audio().UI_GodGet,       audio().UI_PetGet};
    for (const auto* list : {&audio().SFX_SkillSounds, &audio().SFX_MonsterSounds, &audio().SFX_BossSounds}) {
        effects.insert(effects.end(), list->begin(), list->end());
    }
    // A twentieth of a second in both channels. The window moves on by a quarter of its length, so
    // a short peak is not split between two windows and missed; a clip shorter than one window
    // stays at -200 and fails.
    constexpr size_t kWindow = Audio::kMixRate / 20 * 2;
    for (const engine::Sound& effect : effects) {
        // Samples dereferences the clip, so a missing one has to end the test here.
        ASSERT_TRUE(effect.Get()) << effect.name();
        const std::vector<float> samples = Samples(effect);
        double loudest = -200;
        for (size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 4) {
            loudest = std::max(loudest, Decibels({samples.begin() + at, samples.begin() + at + kWindow}));
        }
        EXPECT_NEAR(loudest, -18, 3) << effect.name();
    }
}

using BrokenSound = engine::WorldTest;

TEST_F(BrokenSound, WarnsWithItsFileName) {
    // The text starts with the marker of an Ogg file but holds no audio, so the failure comes from
    // decoding and not from a missing file.
    content.Write("sounds/bad.ogg", "OggS and then nothing of the kind");
    Make(R"({"name":"o","AudioSource":{"clip":"bad","playOnEnable":true}})");
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("sounds/bad.ogg"));
}

}  // namespace
