#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace engine {

// A move of its own object that a scene sets up, such as a door's. It is made when the object is created, and waits to
// be played by its id.
class TweenAnimation : public Component {
public:
    std::string id;
    // Added to the local position.
    Vec3 by{0};
    float duration = 1, delay = 0;
    Ease ease = Ease::OutQuad;

private:
    void OnCreate() override;
};

}  // namespace engine
