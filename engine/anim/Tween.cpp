/*
 * Changes values over game time. The Tween functions at the end wrap a property of the target in a
 * Begin, which reads the ends when the tween first advances and returns the setter for the later
 * steps. Tweens owns them all, advances the running ones in the Timed phase, and afterwards erases
 * those that were killed or lost their target. Advance() turns elapsed time into delay, loop and
 * eased fraction.
 */
#include "engine/anim/Tween.h"

#include "engine/core/Curve.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Straight pieces between two points of a path.
constexpr int kPathResolution = 10;

// The fraction is not clamped: an incremental loop carries it past 1.
Tween& TweenVector(Object& target, float seconds, std::function<std::pair<Vec3, Vec3>()> ends,
                   std::function<void(Vec3)> set) {
    return target.world().Get<Tweens>().Add(target, seconds, [ends = std::move(ends), set = std::move(set)] {
        // `ends` is called once, as this inner function is made, so the range stays fixed from
        // then on. At exactly 1 the end itself is set, free of rounding.
        return [range = ends(), set](float t) {
            set(t == 1 ? range.second : range.first + (range.second - range.first) * t);
        };
    });
}

// The callbacks may hold the target by reference, because a tween does not run without it.
Tween& TweenProperty(Object& target, Vec3 to, float seconds, Vec3 (Object::*get)() const, void (Object::*set)(Vec3)) {
    return TweenVector(
        target, seconds,
        [&target, to, get] {
            return std::pair{(target.*get)(), to};
        },
        [&target, set](Vec3 value) { (target.*set)(value); });
}

// A Catmull-Rom loop through the points, keyed by the fraction of its length.
Keyed<Vec3> ClosedCurve(const std::vector<Vec3>& points) {
    // Needs at least one point. TweenClosedPath() sees to that by putting the target's position
    // first.
    Keyed<Vec3> curve{{{0.0f, points.front()}}};
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        // The neighbours wrap round the loop. Adding `count` first keeps the unsigned index from
        // going below zero: of 4 points, the one before 0 is 3.
        const Vec3 a = points[(i + count - 1) % count], b = points[i], c = points[(i + 1) % count],
                   d = points[(i + 2) % count];
        for (int piece = 1; piece <= kPathResolution; ++piece) {
            const float t = static_cast<float>(piece) / kPathResolution;
            // At t = 1 the terms add up to `c`, so each stretch ends on the point where the next
            // begins.
            const Vec3 point =
                b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
            // The key is the distance covered so far, which is what makes the speed even over long
            // and short stretches.
            curve.keys.emplace_back(curve.keys.back().first + Distance(curve.keys.back().second, point), point);
        }
    }
    // The floor avoids dividing by zero when all points coincide.
    const float length = std::max(curve.keys.back().first, 1e-6f);
    for (auto& key : curve.keys) key.first /= length;
    return curve;
}

}  // namespace

// Each ease leads from 0 to 1. Halfway through the time, OutQuad has done 0.75 of the way and the
// others 0.5.
float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::Linear: break;
    }
    return t;
}

Tween::Tween(Object& target, float seconds, Begin begin)
    : target_(&target), begin_(std::move(begin)), duration_(seconds) {}

Tween& Tween::Eased(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::Loops(int count, LoopType type) {
    loops_ = count;
    loopType_ = type;
    return *this;
}

Tween& Tween::Delayed(float seconds) {
    delay_ = seconds;
    return *this;
}

Tween& Tween::Named(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::Paused() {
    playing_ = false;
    return *this;
}

Tween& Tween::Kept() {
    kept_ = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    onComplete_ = std::move(call);
    return *this;
}

void Tween::Advance(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ < delay_) return;
    // The setter is kept through Restart(), so a second run has the same ends. TweenClosedPath()
    // relies on this too, since its Begin adds a point whenever it is called.
    if (!set_) set_ = begin_();

    // With no duration all loops count as done at once. For example, 3 loops of 2 seconds after a
    // delay of 1 stand at 2.5 when 6 seconds have passed: loop 2, fraction 0.5.
    const float loopsDone = duration_ > 0 ? (elapsed_ - delay_) / duration_ : static_cast<float>(std::abs(loops_));
    // The tolerance lets a tween end in this frame when rounding leaves it just short.
    complete_ = loops_ != kForever && loopsDone >= static_cast<float>(loops_) - 1e-4f;
    const int loop = complete_ ? loops_ - 1 : static_cast<int>(loopsDone);
    float t = complete_ ? 1 : loopsDone - static_cast<float>(loop);
    // Odd loops run backwards, so a yoyo of 2 loops completes at its start value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    // An incremental loop adds the loops before it: a move by 5 goes from 10 to 15 in its third.
    set_(ApplyEase(ease_, t) + (loopType_ == LoopType::Incremental ? static_cast<float>(loop) : 0));

    if (!complete_) return;
    // `complete_` and `killed_` are settled before the callback, so it can restart a kept tween by
    // id. The tween itself stays in memory until OnPhase() erases it.
    if (!kept_) Kill();
    if (onComplete_) onComplete_();
}

// Each tween has its own allocation, so the returned reference stays good when the vector grows.
Tween& Tweens::Add(Object& target, float seconds, Tween::Begin begin) {
    return *tweens_.emplace_back(std::make_unique<Tween>(target, seconds, std::move(begin)));
}

void Tweens::Play(std::string_view id) {
    for (const auto& tween : tweens_) {
        // Resumes a paused tween. A completed one stays still until Restart() clears `complete_`.
        if (tween->id_ == id) tween->playing_ = true;
    }
}

void Tweens::Restart(std::string_view id) {
    for (const auto& tween : tweens_) {
        if (tween->id_ != id || tween->killed_ || !tween->target_) continue;
        // Puts the start value back at once, even if a delay follows. A tween that never ran has
        // nothing to put back.
        if (tween->set_) tween->set_(0);
        tween->elapsed_ = 0;
        tween->complete_ = false;
        tween->playing_ = true;
    }
}

void Tweens::Kill(std::string_view id) {
    for (const auto& tween : tweens_) {
        if (tween->id_ == id) tween->Kill();
    }
}

void Tweens::OnPhase(Phase phase) {
    if (phase != Phase::Timed) return;
    // Goes by index, because a callback may add tweens and make the vector move its elements.
    // Erasing waits until after the loop, so no index shifts.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.playing_ || tween.complete_ || tween.killed_ || !tween.target_) continue;
        Guard(nullptr, [&] { tween.Advance(world_.time().delta); });
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed_ || !tween->target_; });
}

Tween& TweenMove(Object& target, Vec3 position, float seconds) {
    return TweenProperty(target, position, seconds, &Object::Position, &Object::SetPosition);
}

Tween& TweenLocalMove(Object& target, Vec3 localPosition, float seconds) {
    return TweenProperty(target, localPosition, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween& TweenScale(Object& target, Vec3 scale, float seconds) {
    return TweenProperty(target, scale, seconds, &Object::LocalScale, &Object::SetLocalScale);
}

Tween& TweenLocalRotate(Object& target, Vec3 eulerAngles, float seconds) {
    const auto ends = [&target, eulerAngles] {
        const Vec3 from = EulerAngles(target.LocalRotation());
        // The difference is wrapped to between -180 and 180 degrees. From 350 to 10 it is 20, so
        // the angle runs up to 370 and not back through 180.
        return std::pair{from, from + glm::mod(eulerAngles - from + 180.0f, 360.0f) - 180.0f};
    };
    return TweenVector(target, seconds, ends, [&target](Vec3 angles) { target.SetLocalRotation(Euler(angles)); });
}

Tween& TweenValue(Object& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return TweenVector(
        owner, seconds,
        [from, to] {
            return std::pair{from, to};
        },
        std::move(set));
}

Tween& TweenClosedPath(Object& target, std::vector<Vec3> points, float seconds, float lookAhead) {
    return target.world().Get<Tweens>().Add(target, seconds,
                                            [&target, points = std::move(points), lookAhead]() mutable {
                                                points.insert(points.begin(), target.Position());
                                                return [&target, curve = ClosedCurve(points), lookAhead](float t) {
                                                    target.SetPosition(curve.Evaluate(t));
                                                    // Wraps past the end: at 0.95 with a `lookAhead` of
                                                    // 0.1 the target faces the point at 0.05.
                                                    target.LookAt(curve.Evaluate(std::fmod(t + lookAhead, 1.0f)));
                                                };
                                            });
}

}  // namespace engine
