#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace engine {

class Object;
class Random;
class Value;
class World;

struct Collision {
    // The object of the other collider.
    Object& other;
    Vec3 point;
};

// A piece of behaviour on an object. A subclass overrides the calls it needs, keeps what a scene may set in public
// fields, and lists those in its source file (see Fields.h). Its constructor only sets defaults: the object, the
// scene's values and the world are there from OnCreate on.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    World& world() const { return *world_; }
    Random& random() const;
    // The length of this frame and the time since the start, both in game time.
    float DeltaTime() const;
    double Now() const;

    // A component that is switched off gets no start, frame or physics-step call. Scenes write `enabled: false`.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Switched on, and on an active object.
    bool IsLive() const { return live_; }

    // Another component of the same object, or null. Needs Object.h.
    template <class T>
    T* Get() const;

    // Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, but not when
    // only the component is switched off. On an inactive object it does not start.
    RoutineId Run(Routine routine);
    void Stop(RoutineId routine);
    void StopRoutines();
    bool IsRunning(RoutineId routine) const;

    // Delayed and repeating calls in game time. They go on, active or not, until cancelled or destroyed.
    void CallAfter(float seconds, std::function<void()> call);
    void CallEvery(float firstAfter, float interval, std::function<void()> call);
    void CancelCalls();

    // A callback that calls the method, with the callback's arguments if it takes them, unless this component is gone.
    template <class Self, class Method>
    auto WhileAlive(Method Self::*method) {
        return [self = Handle<Self>(static_cast<Self*>(this)), method](auto&&... arguments) {
            if (self) CallWithWhatItTakes(*self, method, arguments...);
        };
    }
    // The same for a lambda, which may then capture `this`.
    template <class Call>
    auto WhileAlive(Call call) {
        return [self = Handle<Component>(this), call](auto&&... arguments) {
            if (self) call(arguments...);
        };
    }

    // Contacts also reach components that are switched off.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerStay(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}

    // Called by the content builder only, with the fields as they were written, to refuse what their types allow
    // (Value::Fail).
    virtual void Validate(const Value& /*fields*/) {}

protected:
    // When a scene or a copy is built, active or not: after its own fields and those of all above it have been read.
    virtual void OnFieldsSet() {}
    // Once, when the object first becomes active; also for a component that is switched off.
    virtual void OnCreate() {}
    // At every activation, and at every deactivation, destruction and scene unload.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first OnFrame. Whoever made the object has set its fields and its parent by then.
    virtual void OnStart() {}
    // Once, if OnCreate ran.
    virtual void OnDestroy() {}
    // The object was given another parent; also while it is inactive.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

private:
    friend class Object;
    friend class Scheduler;
    friend class Template;
    friend class World;

    template <class Self, class Method, class... Arguments>
    static void CallWithWhatItTakes(Self& self, Method method, const Arguments&... arguments) {
        if constexpr (std::is_invocable_v<Method, Self&, const Arguments&...>) {
            (self.*method)(arguments...);
        } else {
            (self.*method)();
        }
    }

    enum Call { kPhysicsStep, kFrame, kLateFrame, kCallCount };

    // The world stops making these calls to a component that does not override them.
    virtual void OnPhysicsStep() { ignores_[kPhysicsStep] = true; }
    virtual void OnFrame() { ignores_[kFrame] = true; }
    virtual void OnLateFrame() { ignores_[kLateFrame] = true; }

    Object* object_ = nullptr;
    World* world_ = nullptr;
    uint64_t id_ = 0;
    // Routines begun under an earlier number have been stopped.
    uint32_t routineEpoch_ = 0;
    uint32_t typeSlot_ = 0;
    bool enabled_ = true, created_ = false, started_ = false, live_ = false, indexed_ = false;
    bool ignores_[kCallCount] = {}, listed_[kCallCount] = {};
};

}  // namespace engine
