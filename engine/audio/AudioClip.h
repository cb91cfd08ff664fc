#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Resources.h"

namespace engine {

// A sound file, kept compressed. Its name is its path below sounds/.
struct AudioClip {
    static std::shared_ptr<AudioClip> Load(Resources& resources, const std::string& name);

    float Length() const { return static_cast<float>(frames) / static_cast<float>(rate); }

    std::string bytes;
    int channels = 0, rate = 0;
    int64_t frames = 0;
};

using Sound = Asset<AudioClip>;

// Decodes a clip from its start, a piece at a time.
class AudioReader {
public:
    explicit AudioReader(std::shared_ptr<const AudioClip> clip);
    AudioReader(const AudioReader&) = delete;
    ~AudioReader();

    // Fills as much as it can with interleaved samples, and says how much that was.
    size_t Read(std::span<float> samples);
    void Rewind();

private:
    friend struct AudioClip;

    std::shared_ptr<const AudioClip> clip_;
    int64_t offset_ = 0;
    void* file_ = nullptr;
    int channels_ = 0, rate_ = 0;
    int64_t frames_ = 0;
};

}  // namespace engine
