#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// The on-screen stick. It comes to where the finger lands, and while it is pushed it turns the character that way and
// raises its speed.
class movementJoystick : public engine::Component {
public:
    void PointerDown();
    void Drag();
    void PointerUp();

    engine::Handle<engine::Object> player;
    // The knob and the pad.
    engine::Handle<engine::Object> joystick, joystickBG;
    // A unit vector on the screen; zero when released.
    engine::Vec2 joystickVec{0};

private:
    void OnCreate() override;
    void OnFrame() override;
    const engine::PointerEvent& LastEvent() const;
    bool TakesTouches() const;

    // The finger that steers. Another one that misses a skill's button must not take the stick from it.
    std::optional<int> finger_;
    engine::Vec2 joystickTouchPos{0}, joystickOriginalPos{0};
    float joystickRadius = 0;
};
