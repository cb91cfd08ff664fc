#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// Pushes its object's Rigidbody at every physics step while it is switched on.
class ConstantForce : public Component {
public:
    // Along the world's axes.
    Vec3 force{0};

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Handle<Rigidbody> body_;
};

}  // namespace engine
