#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// The pattern of the small button components: on a press, bounce and sound; `waitTime` later, the action. Each press
// has its own wait.
class DelayedButton : public engine::Component, public engine::PressHandler {
public:
    float waitTime = 0;

    void OnPointerDown(engine::PointerEvent&) final;

protected:
    enum class Sound { Click, Own };

    explicit DelayedButton(Sound sound) : sound_(sound) {}

    virtual void Act() = 0;
    // What comes between the press and the action. False calls the action off.
    virtual engine::Task<bool> Wait();
    // A wait for actions that need the server: first its clock must answer, then `waitTime` passes in real time.
    engine::Task<bool> WaitForServer();

private:
    engine::Routine Respond();

    Sound sound_;
};
