/*
 * Decodes a compressed sound straight from memory: libsndfile calls back into the clip's bytes
 * instead of opening a file on disk. Loading builds a temporary reader over the new clip to check
 * that it decodes, then copies the format into the clip. Each reader holds its own offset and
 * shares ownership of the clip, so several can decode the same bytes at once.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>
#include <cstring>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(Resources& resources, const std::string& name) {
    const std::string file = ResourceFile("sounds", name, ".ogg");
    auto clip = std::make_shared<AudioClip>(AudioClip{.bytes = resources.Read(file)});
    const AudioReader reader(clip);
    // libsndfile gives SF_COUNT_MAX frames when it cannot tell the length, which would make
    // Length() meaningless.
    if (!reader.file_ || reader.channels_ > 2 || reader.frames_ <= 0 || reader.frames_ == SF_COUNT_MAX) {
        throw ContentError(file + ": not a sound that can be played");
    }
    clip->channels = reader.channels_;
    clip->rate = reader.rate_;
    clip->frames = reader.frames_;
    return clip;
}

AudioReader::AudioReader(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {
    // One table serves all readers, since the reader itself arrives as the self argument.
    static SF_VIRTUAL_IO memory{
        .get_filelen = [](void* self) -> sf_count_t {
            return std::ssize(static_cast<AudioReader*>(self)->clip_->bytes);
        },
        .seek = [](sf_count_t offset, int whence, void* self) -> sf_count_t {
            auto& reader = *static_cast<AudioReader*>(self);
            const int64_t size = std::ssize(reader.clip_->bytes);
            // From the end of 100 bytes, an offset of -10 lands at 90.
            const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader.offset_ : size;
            return reader.offset_ = std::clamp<int64_t>(base + offset, 0, size);
        },
        .read = [](void* out, sf_count_t count, void* self) -> sf_count_t {
            auto& reader = *static_cast<AudioReader*>(self);
            count = std::min<int64_t>(count, std::ssize(reader.clip_->bytes) - reader.offset_);
            std::memcpy(out, reader.clip_->bytes.data() + reader.offset_, count);
            reader.offset_ += count;
            return count;
        },
        .tell = [](void* self) -> sf_count_t { return static_cast<AudioReader*>(self)->offset_; },
    };
    SF_INFO info{};
    file_ = sf_open_virtual(&memory, SFM_READ, &info, this);
    channels_ = info.channels;
    rate_ = info.samplerate;
    frames_ = info.frames;
}

AudioReader::~AudioReader() {
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

size_t AudioReader::Read(std::span<float> samples) {
    // Counts samples, not frames: 1024 floats hold 512 stereo frames.
    return static_cast<size_t>(sf_read_float(static_cast<SNDFILE*>(file_), samples.data(), std::ssize(samples)));
}

void AudioReader::Rewind() { sf_seek(static_cast<SNDFILE*>(file_), 0, SEEK_SET); }

}  // namespace engine
