#pragma once

#include "engine/ui/Image.h"
#include "engine/video/Film.h"

namespace engine {

class FilmDecoder;

// Shows a film in an element's rectangle, in real time. Frames are decoded when the element is drawn.
class VideoPlayer : public Image {
public:
    Asset<Film> film;
    // Plays at every activation.
    bool autoplay = false;

    VideoPlayer();
    ~VideoPlayer() override;

    // Goes on after a pause, and otherwise starts from the beginning.
    void Play();
    void Pause();
    // The picture stays until the film is played again.
    void Stop() { state_ = State::Stopped; }

    bool IsPlaying() const { return state_ == State::Playing; }
    // Whether it ran to its end. A film that cannot be loaded never does.
    bool HasEnded() const { return state_ == State::Ended; }
    // In seconds.
    float Position() const { return position_; }
    float Duration() const { return film.Get() ? film.Get()->Duration() : 0; }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    enum class State { Stopped, Playing, Paused, Ended };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void CatchUp();

    State state_ = State::Stopped;
    float position_ = 0;
    std::unique_ptr<FilmDecoder> decoder_;
    int decodedFrames_ = 0;
};

}  // namespace engine
