/*
 * Runs each routine as a fiber, whose suspension record says what it waits for, and keeps timers
 * beside them. Run takes the first step at once; Advance then resumes the fibers that are due and
 * makes the timer calls after them. Stopping and cancelling only mark entries, and Sweep frees
 * them later, so code that is still running is not destroyed under itself.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Guard.h"

namespace engine {
namespace {

using Kind = detail::Suspension::Kind;

// Sixty frames of 1/60 s must count as a second, whichever way the float rounds.
constexpr double kSlack = 1e-5;

}  // namespace

RoutineId Scheduler::Run(Component& owner, Routine routine) {
    // The epoch is copied so that a change of the owner's routineEpoch_ ends all its earlier
    // routines at once. Fibers are held by pointer because the routine may call Run and make the
    // list reallocate.
    Fiber& fiber = *fibers_.emplace_back(new Fiber{++lastId_, &owner, owner.routineEpoch_, std::move(routine)});
    fiber.routine.frame_.promise().suspension = &fiber.suspension;
    fiber.suspension.resume = fiber.routine.frame_;
    Resume(fiber);
    return fiber.id;
}

Scheduler::Fiber* Scheduler::FindFiber(RoutineId id) const {
    // Ids only grow and Sweep keeps the order, so the list is sorted by id and can be searched by
    // halves.
    const auto found = std::ranges::lower_bound(fibers_, id, {}, [](const auto& fiber) { return fiber->id; });
    return found != fibers_.end() && (*found)->id == id ? found->get() : nullptr;
}

void Scheduler::Stop(RoutineId id) {
    if (Fiber* fiber = FindFiber(id)) fiber->ended = true;
}

bool Scheduler::IsRunning(RoutineId id) const {
    const Fiber* fiber = FindFiber(id);
    return fiber && !IsOver(*fiber);
}

bool Scheduler::IsOver(const Fiber& fiber) {
    return fiber.ended || !fiber.owner || fiber.owner->routineEpoch_ != fiber.epoch;
}

bool Scheduler::IsDue(const Fiber& fiber) const {
    // Advance also reaches fibers begun during its own loop. Without this test they would take a
    // second step in the same frame.
    if (fiber.suspendedInFrame == time_.frame) return false;
    switch (fiber.suspension.kind) {
        case Kind::GameTime: return time_.now + kSlack >= fiber.due;
        case Kind::RealTime: return time_.realNow + kSlack >= fiber.due;
        case Kind::Condition: return fiber.suspension.condition();
        case Kind::Frame: break;
    }
    return true;
}

void Scheduler::Resume(Fiber& fiber) {
    const Component* owner = fiber.owner;
    // The handle is that of the innermost routine waiting, which may be one that the fiber's own
    // routine awaits.
    fiber.suspension.resume.resume();
    fiber.suspendedInFrame = time_.frame;
    // The wait counts from the moment of suspension: Seconds(1.5) reached at now = 10 is due at
    // 11.5.
    fiber.due = fiber.suspension.seconds + (fiber.suspension.kind == Kind::RealTime ? time_.realNow : time_.now);
    if (!fiber.routine.frame_.done()) return;
    fiber.ended = true;
    // The coroutine keeps its exception in the promise, and await_resume rethrows it, here inside
    // Guard.
    Guard(owner, [&] { fiber.routine.await_resume(); });
}

void Scheduler::AddTimer(Component& owner, float delay, float interval, std::function<void()> call) {
    timers_.emplace_back(new Timer{&owner, time_.now + delay, interval, std::move(call)});
}

void Scheduler::CancelTimers(const Component& owner) {
    for (const auto& timer : timers_) {
        // Only the owner is cleared, since the call being made may itself be cancelling its timer.
        // Advance skips such a timer and Sweep removes it.
        if (timer->owner.Get() == &owner) timer->owner = nullptr;
    }
}

void Scheduler::Advance() {
    // By index, since both lists grow meanwhile.
    for (size_t i = 0; i < fibers_.size(); ++i) {
        Fiber& fiber = *fibers_[i];
        if (IsOver(fiber)) continue;
        Guard(fiber.owner, [&] {
            if (IsDue(fiber)) Resume(fiber);
        });
    }
    // The count is fixed beforehand, so a timer added by one of these calls waits for the next
    // Advance, even with no delay.
    for (size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        const Component* owner = timer.owner;
        if (!owner || time_.now + kSlack < timer.due) continue;
        // Counting from the due time rather than from now avoids drift: due at 1.0 with interval
        // 0.5 and called at 1.02, it is next due at 1.5. A timer that is far behind makes one call
        // per Advance until it has caught up.
        timer.due += timer.interval;
        if (timer.interval <= 0) timer.owner = nullptr;
        Guard(owner, timer.call);
    }
}

void Scheduler::Sweep() {
    // A routine's locals may call back into the scheduler as they go, so the list is put in order first.
    std::vector<std::unique_ptr<Fiber>> over;
    for (auto& fiber : fibers_) {
        if (IsOver(*fiber)) over.push_back(std::move(fiber));
    }
    std::erase(fibers_, nullptr);
    std::erase_if(timers_, [](const auto& timer) { return !timer->owner; });
}

}  // namespace engine
