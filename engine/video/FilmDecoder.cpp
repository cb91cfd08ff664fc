/*
 * Takes an Ogg Theora film apart and gives its frames as RGBA. Bytes move from unread into the
 * sync state, leave it as pages, and pass through the stream state to become packets: three
 * headers, then the frames. Advance and CountFrames draw on the same packets and nothing rewinds,
 * so counting leaves none to decode. Pixels needs an Advance that succeeded before it.
 */
#include "engine/video/FilmDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr int kHeaderPackets = 3;

// Rounds away the 8 fraction bits and clamps. Luma 235 arrives as 298 * 219 = 65262, and (65262 +
// 128) >> 8 is 255.
std::uint8_t FromFixedPoint(int value) { return static_cast<std::uint8_t>(std::clamp((value + 128) >> 8, 0, 255)); }

}  // namespace

struct FilmDecoder::Stream {
    explicit Stream(std::string_view bytes) : unread(bytes) {
        ogg_sync_init(&sync);
        ogg_stream_init(&packets, 0);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    // Also runs when the FilmDecoder constructor throws; setup and decoder may then still be null,
    // which their free functions accept.
    ~Stream() {
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&packets);
        ogg_sync_clear(&sync);
    }

    bool NextPage(ogg_page& page) {
        // Feeds in one chunk after another until a whole page has come together.
        while (ogg_sync_pageout(&sync, &page) != 1) {
            if (unread.empty()) return false;
            const std::size_t count = std::min(unread.size(), kChunkBytes);
            std::memcpy(ogg_sync_buffer(&sync, count), unread.data(), count);
            ogg_sync_wrote(&sync, count);
            unread.remove_prefix(count);
        }
        return true;
    }

    bool NextPacket(ogg_packet& packet) {
        while (ogg_stream_packetout(&packets, &packet) != 1) {
            ogg_page page;
            if (!NextPage(page)) return false;
            // A stream takes in only pages with its own serial number, so it adopts that of each
            // page that begins a stream.
            if (ogg_page_bos(&page)) ogg_stream_reset_serialno(&packets, ogg_page_serialno(&page));
            ogg_stream_pagein(&packets, &page);
        }
        return true;
    }

    std::string_view unread;
    ogg_sync_state sync;
    ogg_stream_state packets;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
};

FilmDecoder::FilmDecoder(std::string_view bytes) : stream_(std::make_unique<Stream>(bytes)) {
    Stream& stream = *stream_;
    for (int i = 0; i < kHeaderPackets; ++i) {
        ogg_packet packet;
        // The result is positive for a header, 0 for a frame that comes before the headers are
        // complete, and negative for an error.
        if (!stream.NextPacket(packet) ||
            th_decode_headerin(&stream.info, &stream.comment, &stream.setup, &packet) <= 0) {
            throw std::runtime_error("not a Theora film");
        }
    }
    // Pixels reads the colour planes at half width and half height, which fits 4:2:0 alone. Any
    // other format leaves the decoder null.
    if (stream.info.pixel_fmt == TH_PF_420) stream.decoder = th_decode_alloc(&stream.info, stream.setup);
    if (!stream.decoder) throw std::runtime_error("unsupported picture format");
}

FilmDecoder::~FilmDecoder() = default;

int FilmDecoder::Width() const { return stream_->info.pic_width; }

int FilmDecoder::Height() const { return stream_->info.pic_height; }

float FilmDecoder::FrameRate() const {
    return static_cast<float>(stream_->info.fps_numerator) / stream_->info.fps_denominator;
}

bool FilmDecoder::Advance() {
    ogg_packet packet;
    // A packet that merely repeats the last frame gives a positive result, and counts as a frame
    // here as it does in CountFrames.
    return stream_->NextPacket(packet) && th_decode_packetin(stream_->decoder, &packet, nullptr) >= 0;
}

int FilmDecoder::CountFrames() {
    int frames = 0;
    for (ogg_packet packet; stream_->NextPacket(packet);) ++frames;
    return frames;
}

std::vector<std::uint8_t> FilmDecoder::Pixels() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream_->decoder, planes);
    const int width = Width();
    const int height = Height();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = pixels.data();
    for (int row = 0; row < height; ++row) {
        const int y = row + stream_->info.pic_y;
        const unsigned char* lumas = planes[0].data + y * planes[0].stride;
        const unsigned char* blues = planes[1].data + y / 2 * planes[1].stride;
        const unsigned char* reds = planes[2].data + y / 2 * planes[2].stride;
        for (int column = 0; column < width; ++column) {
            // Rec. 601 with studio range, in 8-bit fixed point.
            const int x = column + stream_->info.pic_x;
            // Black is 16, and 298 / 256 is about 255 / 219, which stretches 16..235 to 0..255.
            // Colours centre on 128, so a grey adds nothing to any channel.
            const int luma = 298 * (lumas[x] - 16);
            const int blue = blues[x / 2] - 128;
            const int red = reds[x / 2] - 128;
            *out++ = FromFixedPoint(luma + 409 * red);
            *out++ = FromFixedPoint(luma - 100 * blue - 208 * red);
            *out++ = FromFixedPoint(luma + 516 * blue);
            *out++ = 255;
        }
    }
    return pixels;
}

}  // namespace engine
