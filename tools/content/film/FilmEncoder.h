#pragma once

#include <theora/theoraenc.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace builder {

// Encodes frames as an Ogg Theora film. The same frames always give the same bytes.
class FilmEncoder {
public:
    // Both sides must be multiples of 16.
    FilmEncoder(int width, int height, int frameRate);
    ~FilmEncoder();
    FilmEncoder(const FilmEncoder&) = delete;
    FilmEncoder& operator=(const FilmEncoder&) = delete;

    // Takes RGBA, top row first. The film is complete once its last frame has been added.
    void Add(std::span<const std::uint8_t> pixels, bool last);
    const std::string& Bytes() const { return bytes_; }

private:
    void FlushPages();

    int width_;
    int height_;
    th_enc_ctx* encoder_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace builder
