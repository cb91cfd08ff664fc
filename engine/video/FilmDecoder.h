#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decodes an Ogg Theora film held in memory, one frame after another. The bytes must outlive the decoder.
class FilmDecoder {
public:
    // Throws std::runtime_error when the bytes are not a 4:2:0 Theora film.
    explicit FilmDecoder(std::string_view bytes);
    ~FilmDecoder();

    int Width() const;
    int Height() const;
    float FrameRate() const;

    // Decodes the next frame. False at the end of the film, or where a damaged one breaks off.
    bool Advance();
    // Reads to the end without decoding, and gives the number of frames passed.
    int CountFrames();
    // The frame decoded last as RGBA, top row first.
    std::vector<std::uint8_t> Pixels() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream_;
};

}  // namespace engine
