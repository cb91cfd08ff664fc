/*
 * Converts RGBA frames to the planes Theora takes, encodes them and wraps the packets in Ogg
 * pages, which gather in a string. The constructor writes the stream's headers, then each Add
 * appends one frame, in film order. The call for the final frame must pass `last`, which marks the
 * end of the stream.
 */
#include "tools/content/film/FilmEncoder.h"

#include <stdexcept>

namespace builder {
namespace {

constexpr int kQuality = 48;  // Of 63. Lower, and the skies break into bands.
// Fixed rather than random, since it is written into every page and the bytes must be repeatable.
constexpr int kStreamSerial = 1;

}  // namespace

FilmEncoder::FilmEncoder(int width, int height, int frameRate) : width_(width), height_(height) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = width;
    info.frame_height = info.pic_height = height;
    info.fps_numerator = frameRate;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = kQuality;
    encoder_ = th_encode_alloc(&info);
    // The destructor does not run after this throw, and there is nothing yet for it to free.
    if (!encoder_) throw std::runtime_error("a film's sides must be multiples of 16 and its rate above 0");

    ogg_stream_init(&stream_, kStreamSerial);
    th_comment comment;
    th_comment_init(&comment);
    for (ogg_packet packet; th_encode_flushheader(encoder_, &comment, &packet) > 0;) {
        ogg_stream_packetin(&stream_, &packet);
        // Flushing after each header keeps the first one alone on its page, as Ogg Theora demands,
        // and lets the frames start on a fresh page.
        FlushPages();
    }
    th_comment_clear(&comment);
}

FilmEncoder::~FilmEncoder() {
    ogg_stream_clear(&stream_);
    th_encode_free(encoder_);
}

// The span must hold width * height * 4 bytes.
void FilmEncoder::Add(std::span<const std::uint8_t> pixels, bool last) {
    // Rec. 601 with studio range, in 8-bit fixed point. Colour is kept once for each square of four pixels.
    const int area = width_ * height_;
    std::vector<unsigned char> lumas(area), blues(area / 4), reds(area / 4);
    for (int i = 0; i < area; ++i) {
        // White gives 16 + ((220 * 255 + 128) >> 8) = 235, and black gives 16.
        lumas[i] = 16 + ((66 * pixels[i * 4] + 129 * pixels[i * 4 + 1] + 25 * pixels[i * 4 + 2] + 128) >> 8);
    }
    for (int y = 0, out = 0; y < height_; y += 2) {
        for (int x = 0; x < width_; x += 2, ++out) {
            const std::uint8_t* top = &pixels[(y * width_ + x) * 4];
            const std::uint8_t* bottom = top + width_ * 4;
            const auto sum = [&](int channel) {
                return top[channel] + top[channel + 4] + bottom[channel] + bottom[channel + 4];
            };
            // The sums cover four pixels, so the shift is 10 rather than 8, and 512 rounds. Pure
            // blue has sum(2) = 1020 and gives 128 + 112 = 240.
            blues[out] = 128 + ((-38 * sum(0) - 74 * sum(1) + 112 * sum(2) + 512) >> 10);
            reds[out] = 128 + ((112 * sum(0) - 94 * sum(1) - 18 * sum(2) + 512) >> 10);
        }
    }
    // The order is luma, blue, red. The third number is the distance between rows, equal to the
    // width as there is no padding.
    th_ycbcr_buffer planes = {{width_, height_, width_, lumas.data()},
                              {width_ / 2, height_ / 2, width_ / 2, blues.data()},
                              {width_ / 2, height_ / 2, width_ / 2, reds.data()}};
    th_encode_ycbcr_in(encoder_, planes);
    for (ogg_packet packet; th_encode_packetout(encoder_, last, &packet) > 0;) ogg_stream_packetin(&stream_, &packet);
    FlushPages();
}

void FilmEncoder::FlushPages() {
    // A flush gives out pages even when they are not full. Their memory belongs to the stream, so
    // they are copied at once.
    for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
        bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace builder
