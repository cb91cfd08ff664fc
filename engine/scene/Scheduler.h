#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace engine {

// Resumes the world's routines and makes its delayed calls, in the order in which they were begun.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    RoutineId Run(Component& owner, Routine routine);
    void Stop(RoutineId id);
    bool IsRunning(RoutineId id) const;

    // An interval of 0 means once.
    void AddTimer(Component& owner, float delay, float interval, std::function<void()> call);
    void CancelTimers(const Component& owner);

    void Advance();
    // Frees what has ended. A routine may stop itself, so this happens only between frames.
    void Sweep();

private:
    struct Fiber {
        RoutineId id;
        Handle<Component> owner;
        uint32_t epoch;
        Routine routine;
        detail::Suspension suspension{};
        uint64_t suspendedInFrame = 0;
        double due = 0;
        bool ended = false;
    };
    struct Timer {
        Handle<Component> owner;
        double due;
        float interval;
        std::function<void()> call;
    };

    static bool IsOver(const Fiber& fiber);
    Fiber* FindFiber(RoutineId id) const;
    bool IsDue(const Fiber& fiber) const;
    void Resume(Fiber& fiber);

    const Time& time_;
    RoutineId lastId_ = 0;
    std::vector<std::unique_ptr<Fiber>> fibers_;
    std::vector<std::unique_ptr<Timer>> timers_;
};

}  // namespace engine
