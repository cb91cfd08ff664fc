#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The base of the components that move on in a frame's animation phase: after the game's frame calls and routines, and
// before its late frame calls.
class Animated : public Component {
public:
    // The world calls this with game time while the component is live. To keep one moving in a pause, call it with
    // real time as well.
    virtual void Advance(float seconds) = 0;

protected:
    void OnEnable() override;

private:
    friend class AnimationSystem;

    bool scheduled_ = false;
};

}  // namespace engine
