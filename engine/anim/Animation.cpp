/*
 * Plays keyed tracks on the object's own transform and colour. Play and PlayClip only choose a
 * clip and reset the time; the pose changes when Advance moves the time on and calls Sample. Only
 * tracks that have keys are written, so a clip leaves the rest of the object alone. The rest pose
 * is recorded at the first sample and serves all later clips.
 */
#include "engine/anim/Animation.h"

#include "engine/core/Log.h"
#include "engine/render/Visual.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The slope at a key: level at the ends and at turning points, so that the curve never overshoots.
Vec3 SlopeAt(const Keyed<Vec3>& track, size_t index) {
    if (index == 0 || index + 1 == track.keys.size()) return Vec3(0);
    const auto slopeFrom = [&](size_t i) {
        const auto &from = track.keys[i], &to = track.keys[i + 1];
        // Two keys at the same time count as level, which avoids a division by zero.
        return to.first > from.first ? (to.second - from.second) / (to.first - from.first) : Vec3(0);
    };
    const Vec3 before = slopeFrom(index - 1), after = slopeFrom(index);
    Vec3 slope(0);
    for (int i = 0; i < 3; ++i) {
        // The harmonic mean leans towards the flatter side: slopes of 1 and 3 give 1.5.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

Vec3 EvaluateSmoothly(const Keyed<Vec3>& track, float time) {
    const auto& keys = track.keys;
    // Finds the first key after the time, so the keys must be in ascending order. The span below
    // is then greater than zero.
    const size_t next = std::ranges::upper_bound(keys, time, {}, [](auto& key) { return key.first; }) - keys.begin();
    if (next == 0 || next == keys.size()) return track.Evaluate(time);
    const float span = keys[next].first - keys[next - 1].first;
    const float t = (time - keys[next - 1].first) / span;
    // A cubic Hermite curve. The slopes are per second, hence the factor span, and their part
    // vanishes at both keys. Halfway, each slope weighs an eighth of the span.
    return Lerp(keys[next - 1].second, keys[next].second, t * t * (3 - 2 * t)) +
           (SlopeAt(track, next - 1) * (1 - t) - SlopeAt(track, next) * t) * (t * (1 - t) * span);
}

void Paint(const PlainClip& clip, float time, const Object& object) {
    if (clip.color.keys.empty() && clip.alpha.keys.empty()) return;
    const auto paint = [&](Color& color) {
        if (!clip.color.keys.empty()) color = clip.color.Evaluate(time);
        if (!clip.alpha.keys.empty()) color.a = clip.alpha.Evaluate(time);
    };
    // A canvas group takes only an alpha. A clip with colour keys passes it by and goes to the
    // graphic or the visual.
    if (auto* group = object.Get<CanvasGroup>(); group && clip.color.keys.empty()) {
        group->alpha = clip.alpha.Evaluate(time);
    } else if (auto* graphic = object.Get<Graphic>()) {
        paint(graphic->color);
    } else if (auto* visual = object.Get<Visual>()) {
        paint(visual->color);
    }
}

}  // namespace

ENGINE_RECORD(PlainClip, name, loop, linear, position, rotation, scale, offset, pulse, color, alpha);
ENGINE_COMPONENT(Animation, name, loop, linear, position, rotation, scale, offset, pulse, color, alpha, clips,
                 autoplay);
ENGINE_HANDLERS(Animation, Play, PlayClip, Stop);

float PlainClip::Duration() const {
    const auto end = [](const auto& track) { return track.keys.empty() ? 0 : track.keys.back().first; };
    // The longest track sets the length, and a clip without keys lasts 0 seconds.
    return std::max({end(position), end(rotation), end(scale), end(offset), end(pulse), end(color), end(alpha)});
}

void Animation::Play() { Start(*this); }

void Animation::PlayClip(const std::string& clipName) {
    if (clipName == name) return Play();
    const auto found = std::ranges::find(clips, clipName, &PlainClip::name);
    if (found == clips.end()) return Warn(object().Path() + " has no clip \"" + clipName + '"');
    Start(*found);
}

void Animation::Stop() {
    time_ = 0;
    // If nothing was sampled yet, the object has not been moved and there is nothing to put back.
    if (std::exchange(playing_, false) && hasRest_) Sample();
}

void Animation::Advance(float seconds) {
    if (!playing_) return;
    const float duration = clip_->Duration();
    time_ += seconds;
    if (time_ >= duration) {
        playing_ = clip_->loop && duration > 0;
        // A loop of 2 seconds that reaches 2.5 goes on at 0.5. Any other clip stops exactly on its
        // last keys, which are sampled once more. A loop of no length ends too, since fmod cannot
        // divide by 0.
        time_ = playing_ ? std::fmod(time_, duration) : duration;
    }
    Sample();
}

void Animation::OnEnable() {
    Animated::OnEnable();
    if (autoplay) Play();
}

void Animation::Start(const PlainClip& clip) {
    // Points into clips or at this component itself, so clips must not be changed while one of
    // them plays.
    clip_ = &clip;
    time_ = 0;
    playing_ = true;
}

void Animation::Sample() {
    // Taken this late so that whoever made the object has placed it.
    if (!std::exchange(hasRest_, true)) {
        restPosition_ = object().LocalPosition();
        restScale_ = object().LocalScale();
    }
    const PlainClip& clip = *clip_;
    const auto at = [&](const Keyed<Vec3>& track) {
        return clip.linear ? track.Evaluate(time_) : EvaluateSmoothly(track, time_);
    };
    if (!clip.position.keys.empty()) object().SetLocalPosition(at(clip.position));
    // Runs after the position track and replaces its result if a clip has both. Pulse does the
    // same to scale.
    if (!clip.offset.keys.empty()) object().SetLocalPosition(restPosition_ + at(clip.offset));
    if (!clip.rotation.keys.empty()) object().SetLocalRotation(Euler(at(clip.rotation)));
    if (!clip.scale.keys.empty()) object().SetLocalScale(at(clip.scale));
    if (!clip.pulse.keys.empty()) object().SetLocalScale(restScale_ * at(clip.pulse));
    Paint(clip, time_, object());
}

}  // namespace engine
