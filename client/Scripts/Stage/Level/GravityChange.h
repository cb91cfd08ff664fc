#pragma once

#include "engine/physics/Rigidbody.h"

// Gives a body a gravity of its own in place of the world's.
class GravityChange : public engine::Component {
public:
    engine::Vec3 customGravityDirection{0, 0, -1};
    float gravityStrength = 9.81f;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    engine::Handle<engine::Rigidbody> rb;
};
