/*
 * Streams clips through OpenAL, with one voice for each playing. Begin() makes a voice, which
 * fills its buffers at once. At the end of a frame OnPhase() has the voices refill what was played
 * and follow their source's volume, pitch and place, and drops those that have finished or lost
 * their source. The output is opened by OpenDevice(), or by OpenLoopback() for Mix(); without one,
 * Begin() does nothing.
 */
#include "engine/audio/Audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr size_t kMostVoices = 48;
// Four buffers hold three quarters of a second, which outlasts the longest frame that counts.
constexpr int kBufferFrames = 8192, kBufferCount = 4;
// At or below this level a voice is fully silent, not just very quiet.
constexpr float kSilentDecibels = -80;
// OpenAL caps a source's gain at 1 unless told otherwise, which would flatten levels above 0
// decibels.
constexpr float kLoudestGain = 10;

}  // namespace

class Audio::Device {
public:
    Device(ALCdevice* device, std::vector<ALCint> attributes) : device_(device) {
        // The limiter keeps the sum of many voices from clipping. The final 0 ends the attribute
        // list.
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
        context_ = alcCreateContext(device_, attributes.data());
        alcMakeContextCurrent(context_);
    }
    ~Device() {
        // A context must not be current when it is destroyed, and must be gone before its device
        // is closed.
        alcMakeContextCurrent(nullptr);
        if (context_) alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    bool Works() const { return context_ != nullptr; }
    ALCdevice* handle() const { return device_; }

private:
    ALCdevice* device_;
    ALCcontext* context_;
};

// One playing of a clip, decoded a little ahead of what is heard.
class Audio::Voice {
public:
    explicit Voice(AudioSource& source) : source_(&source), clip_(source.clip.Shared()), reader_(clip_) {
        alGenSources(1, &id_);
        alGenBuffers(kBufferCount, buffers_);
        // Takes distance out of OpenAL's hands, because Update() works out the fall-off and the
        // side itself.
        alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(id_, AL_ROLLOFF_FACTOR, 0);
        alSourcef(id_, AL_MAX_GAIN, kLoudestGain);
        for (const ALuint buffer : buffers_) Queue(buffer);
    }
    ~Voice() {
        // The source goes first, since buffers cannot be deleted while they are queued on it.
        alDeleteSources(1, &id_);
        alDeleteBuffers(kBufferCount, buffers_);
    }

    const AudioSource* source() const { return source_; }

    // False when it has nothing more to play.
    bool Update(float decibels, const Object* listener) {
        for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(id_, 1, &buffer);
            Queue(buffer);
        }
        // Nothing was left to refill with and the last buffer has been heard.
        if (Ask(AL_BUFFERS_QUEUED) == 0) return false;

        const AudioSource& source = *source_;
        // Every 20 decibels are a factor of 10, so -20 gives a tenth of the volume.
        float gain = decibels <= kSilentDecibels ? 0 : source.volume * std::pow(10.0f, decibels / 20);
        float side = 0;
        if (listener && source.spatialBlend > 0) {
            const Vec3 offset = source.object().Position() - listener->Position();
            const float distance = std::clamp(Length(offset), source.minDistance, source.maxDistance);
            // With a `minDistance` of 1, a source 4 away has a quarter of its gain, or 0.625 of it
            // at a blend of 0.5. Nearer than `minDistance` it gets no louder.
            gain *= Lerp(1, source.minDistance / distance, source.spatialBlend);
            side = glm::dot(Normalized(offset), listener->Right()) * source.spatialBlend;
        }
        alSourcef(id_, AL_GAIN, gain);
        alSourcef(id_, AL_PITCH, source.pitch);
        // One unit ahead and up to one to the side, so a sound fully to the right comes from 45
        // degrees.
        alSource3f(id_, AL_POSITION, side, 0, -1);
        // Also starts it again after a long frame in which the queue ran dry, because OpenAL stops
        // the source then.
        if (Ask(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(id_);
        return true;
    }

private:
    int Ask(ALenum property) const {
        ALint value = 0;
        alGetSourcei(id_, property, &value);
        return value;
    }

    void Queue(ALuint buffer) {
        std::vector<float> samples(static_cast<size_t>(kBufferFrames) * clip_->channels);
        size_t count = reader_.Read(samples);
        // A loop fills the rest of the buffer from the clip's beginning, so that the seam has no
        // gap.
        if (count < samples.size() && source_->loop) {
            reader_.Rewind();
            count += reader_.Read(std::span(samples).subspan(count));
        }
        // Leaving the buffer out lets the queue run empty, by which Update() knows the end.
        if (count == 0) return;
        alBufferData(buffer, clip_->channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(count * sizeof(float)), clip_->rate);
        alSourceQueueBuffers(id_, 1, &buffer);
    }

    Handle<AudioSource> source_;
    // Declared before `reader_`, which is built from it.
    std::shared_ptr<AudioClip> clip_;
    AudioReader reader_;
    ALuint id_ = 0, buffers_[kBufferCount] = {};
};

Audio::Audio(World& world) : world_(world) {}

Audio::~Audio() = default;

void Audio::OpenDevice() {
    if (ALCdevice* device = alcOpenDevice(nullptr)) device_ = std::make_unique<Device>(device, std::vector<ALCint>{});
    // A device without a context is dropped, and the game goes on without sound.
    if (device_ && !device_->Works()) device_.reset();
}

void Audio::OpenLoopback() {
    const std::vector<ALCint> format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kMixRate};
    device_ = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), format);
}

std::vector<float> Audio::Mix(float seconds) {
    const int frames = static_cast<int>(seconds * kMixRate);
    // Two floats a frame, to match the stereo format that OpenLoopback() asks for.
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(device_->handle(), samples.data(), frames);
    return samples;
}

float Audio::Level(const std::string& name) const {
    const auto found = levels_.find(name);
    // An output without a level plays at 0 decibels, which leaves the volume as it is.
    return found == levels_.end() ? 0 : found->second;
}

void Audio::OnPhase(Phase phase) {
    if (phase != Phase::FrameEnd || voices_.empty()) return;
    const AudioListener* listener = world_.Find<AudioListener>();
    std::erase_if(voices_, [&](const auto& voice) {
        // The source is checked first, because Update() reads from it.
        return !voice->source() ||
               !voice->Update(Level(voice->source()->output), listener ? &listener->object() : nullptr);
    });
}

void Audio::Begin(AudioSource& source) {
    // Past the limit one-shot sounds are dropped, but loops still start, since a refused loop
    // would stay silent for good.
    if (device_ && (voices_.size() < kMostVoices || source.loop)) voices_.push_back(std::make_unique<Voice>(source));
}

void Audio::End(const AudioSource& source) {
    std::erase_if(voices_, [&](const auto& voice) { return voice->source() == &source; });
}

}  // namespace engine
