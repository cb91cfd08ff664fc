#pragma once

namespace engine {

// A service of the world that is not on any object: physics, drawing, sound, transfers. World::Get<T>() makes it when
// it is first asked for, as T(World&), and it lives until all objects are gone.
class System {
public:
    // The moments of a frame, in order. Components start after Input; their frame calls and routines come between
    // PhysicsStep and Timed, their late frame calls between Animation and FrameEnd.
    enum class Phase { Input, PhysicsStep, Timed, Animation, FrameEnd };

    virtual ~System() = default;

    virtual void OnPhase(Phase /*phase*/) {}
    // Whether it waits for something that takes real time, such as a transfer. The driver then stops hurrying.
    virtual bool IsWaiting() const { return false; }
};

}  // namespace engine
