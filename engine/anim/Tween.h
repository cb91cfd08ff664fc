#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/System.h"

namespace engine {

class Object;
class World;

enum class Ease { Linear, OutQuad, InOutSine };
enum class LoopType { Restart, Yoyo, Incremental };

// How much of the way is done at the fraction `t` of the time.
float ApplyEase(Ease ease, float t);

// A change over game time. It takes its start value when it first runs, and ends with its target object. The setters
// are meant for the statement that makes it:
//
//     TweenMove(box, spot, 1).Eased(Ease::OutQuad).Named("Fly").Paused();
class Tween : public Tracked {
public:
    static constexpr int kForever = -1;
    // Reads the start value, and gives the function that sets the value at a fraction of the way.
    using Begin = std::function<std::function<void(float)>()>;

    Tween(Object& target, float seconds, Begin begin);

    Tween& Eased(Ease ease);
    Tween& Loops(int count, LoopType type);
    Tween& Delayed(float seconds);
    Tween& Named(std::string id);
    Tween& Paused();
    // Stays when it is complete, so that it can be restarted.
    Tween& Kept();
    Tween& OnComplete(std::function<void()> call);

    // Ends it where it is, without completing.
    void Kill() {
        Expire();
        killed_ = true;
    }

private:
    friend class Tweens;

    void Advance(float seconds);

    Handle<Object> target_;
    Begin begin_;
    std::function<void(float)> set_;
    std::function<void()> onComplete_;
    std::string id_;
    float duration_, delay_ = 0, elapsed_ = 0;
    int loops_ = 1;
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    bool playing_ = true, complete_ = false, kept_ = false, killed_ = false;
};

// The world's tweens. Several may share an id.
class Tweens : public System {
public:
    explicit Tweens(World& world) : world_(world) {}

    Tween& Add(Object& target, float seconds, Tween::Begin begin);

    void Play(std::string_view id);
    // From the start, delay included.
    void Restart(std::string_view id);
    void Kill(std::string_view id);

    void OnPhase(Phase phase) override;

private:
    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;
};

Tween& TweenMove(Object& target, Vec3 position, float seconds);
Tween& TweenLocalMove(Object& target, Vec3 localPosition, float seconds);
// Each Euler angle goes the short way round.
Tween& TweenLocalRotate(Object& target, Vec3 eulerAngles, float seconds);
Tween& TweenScale(Object& target, Vec3 scale, float seconds);
// For any other value; `set` is called only while `owner` exists.
Tween& TweenValue(Object& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
// A closed curve from where the target is, through the points and back, at an even speed. The target faces the point
// that lies the fraction `lookAhead` of the curve further on.
Tween& TweenClosedPath(Object& target, std::vector<Vec3> points, float seconds, float lookAhead);

}  // namespace engine
