/*
 * Brings a sound to a wanted loudness and encodes it as Ogg Vorbis in memory, through libsndfile.
 * Both work on values that hold the channels interleaved.
 */
#include "tools/content/sound/Samples.h"

#include <sndfile.h>
#include <span>

namespace builder {

void SetLoudness(Samples& samples, float decibels, float stretchSeconds) {
    const std::vector<float>& values = samples.values;
    // Multiplied after the cast, so that the stretch holds whole frames of all channels.
    const size_t stretch = static_cast<size_t>(stretchSeconds * kSampleRate) * samples.channels;
    double energy = 0, loudest = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        // A sliding sum: each square enters once and leaves again a stretch later, so `loudest`
        // ends as the greatest energy within a stretch.
        energy += values[i] * values[i] - (i >= stretch ? values[i - stretch] * values[i - stretch] : 0);
        loudest = std::max(loudest, energy);
    }
    if (loudest == 0) throw std::runtime_error("the sound is silent");

    constexpr float kCeiling = 0.9f;
    // For -20 decibels the target is 0.1, so a loudest stretch with a root mean square of 0.05 is
    // doubled.
    const auto gain =
        static_cast<float>(std::pow(10, decibels / 20) / std::sqrt(loudest / static_cast<double>(stretch)));
    // Quiet values pass almost unchanged, while peaks are bent to stay within the ceiling.
    for (float& value : samples.values) value = kCeiling * std::tanh(value * gain / kCeiling);
}

std::string EncodeOgg(const Samples& samples) {
    // The Ogg writer only ever appends.
    static SF_VIRTUAL_IO appender{
        .get_filelen = [](void* out) -> sf_count_t { return std::ssize(*static_cast<std::string*>(out)); },
        .seek = [](sf_count_t, int, void* out) -> sf_count_t { return std::ssize(*static_cast<std::string*>(out)); },
        .write = [](const void* bytes, sf_count_t count, void* out) -> sf_count_t {
            static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
            return count;
        },
        .tell = [](void* out) -> sf_count_t { return std::ssize(*static_cast<std::string*>(out)); },
    };
    std::string ogg;
    SF_INFO format{.samplerate = kSampleRate, .channels = samples.channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open_virtual(&appender, SFM_WRITE, &format, &ogg);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    // The encoder puts what it is given on the stack.
    constexpr size_t kPiece = 8192;
    // libsndfile wants a count that is a multiple of the channels, as 8192 is for one or two.
    for (size_t at = 0; at < samples.values.size(); at += kPiece) {
        sf_write_float(file, &samples.values[at],
                       static_cast<sf_count_t>(std::min(kPiece, samples.values.size() - at)));
    }
    // Closing writes what the encoder still holds into `ogg`, so it must come before the return.
    sf_close(file);
    return ogg;
}

}  // namespace builder
