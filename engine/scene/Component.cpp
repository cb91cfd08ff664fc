/*
 * Forwards a component's requests to its world and scheduler, so world_ must be set before any of
 * them, and object_ before Run.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace engine {

Random& Component::random() const { return world_->random(); }
float Component::DeltaTime() const { return world_->time().delta; }
double Component::Now() const { return world_->time().now; }

// Before creation only the flag is kept. Afterwards the world is told at once.
void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (created_) world_->Reconcile(*this);
}

// Returns 0 and starts nothing while the object is inactive.
RoutineId Component::Run(Routine routine) {
    return object_->IsActive() ? world_->scheduler_->Run(*this, std::move(routine)) : 0;
}

void Component::Stop(RoutineId routine) { world_->scheduler_->Stop(routine); }
// Only advances the epoch and does not call the scheduler.
void Component::StopRoutines() { ++routineEpoch_; }
bool Component::IsRunning(RoutineId routine) const { return world_->scheduler_->IsRunning(routine); }

void Component::CallAfter(float seconds, std::function<void()> call) {
    // Shares AddTimer with CallEvery, but passes 0 as the interval.
    world_->scheduler_->AddTimer(*this, seconds, 0, std::move(call));
}

void Component::CallEvery(float firstAfter, float interval, std::function<void()> call) {
    world_->scheduler_->AddTimer(*this, firstAfter, interval, std::move(call));
}

void Component::CancelCalls() { world_->scheduler_->CancelTimers(*this); }

}  // namespace engine
