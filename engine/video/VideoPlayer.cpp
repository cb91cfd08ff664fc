/*
 * Plays a film by the clock. OnLateFrame moves position_ on in real time, and Paint has CatchUp
 * decode as far as that before the image is drawn. While nothing is painted nothing is decoded,
 * and the next Paint makes up for it. Dropping the decoder is what rewinds.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/scene/Fields.h"
#include "engine/video/FilmDecoder.h"

namespace engine {

ENGINE_COMPONENT(VideoPlayer, film, autoplay, color, blocks);
ENGINE_HANDLERS(VideoPlayer, Play, Pause, Stop);

VideoPlayer::VideoPlayer() { aspect = Aspect::Cover; }

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    if (!film.Get()) return;
    if (state_ == State::Stopped || state_ == State::Ended) {
        position_ = 0;
        decoder_.reset();
    }
    state_ = State::Playing;
}

void VideoPlayer::Pause() {
    if (IsPlaying()) state_ = State::Paused;
}

void VideoPlayer::Paint(Painter& painter, const Rect& rect) {
    if (film.Get()) CatchUp();
    if (texture) Image::Paint(painter, rect);
}

void VideoPlayer::OnEnable() {
    if (autoplay) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnLateFrame() {
    if (!IsPlaying()) return;
    position_ = std::min(position_ + world().time().realDelta, Duration());
    if (position_ >= Duration()) state_ = State::Ended;
}

void VideoPlayer::CatchUp() {
    if (!decoder_) {
        decoder_ = std::make_unique<FilmDecoder>(film.Get()->bytes);
        decodedFrames_ = 0;
    }
    // Skipped frames are decoded too, as later ones build on them, but only the last is converted.
    // At 25 frames a second, position 0.1 makes frames 0 to 2 due.
    const int before = decodedFrames_;
    while (decodedFrames_ <= position_ * film.Get()->frameRate && decoder_->Advance()) ++decodedFrames_;
    if (decodedFrames_ == before) return;
    if (!texture) texture = std::make_shared<Texture>();
    texture->width = decoder_->Width();
    texture->height = decoder_->Height();
    texture->pixels = decoder_->Pixels();
    ++texture->version;
}

}  // namespace engine
