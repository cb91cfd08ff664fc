#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace engine {

// A tween of its own object that a scene sets up, such as a door's. It is made when the object is created, and waits to
// be played by its id unless `autoPlay` is set.
class TweenAnimation : public Component {
public:
    enum class Kind { Move, Rotate, Scale };

    std::string id;
    Kind kind = Kind::Move;
    // Added to the local position or angles, or multiplied with the scale.
    Vec3 by{0};
    float duration = 1, delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool autoPlay = false;

private:
    void OnCreate() override;
};

}  // namespace engine
