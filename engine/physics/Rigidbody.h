#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Makes the colliders on and below its object one body, whose contacts also reach this object. Unless it is kinematic,
// physics moves the object, with the first solid collider on the object itself as its shape.
class Rigidbody : public Component {
public:
    // Acts during the next physics step.
    void AddForce(Vec3 force) { force_ += force; }
    // Goes there unless a wall is in the way.
    void MovePosition(Vec3 position);

    bool isKinematic = false, useGravity = true, freezeRotation = false;
    // Whether physics leaves the world height alone.
    bool freezeHeight = false;
    float mass = 1;
    // How fast the velocity dies away, per second.
    float drag = 0;
    float bounciness = 0, friction = 0.5f;
    Vec3 velocity{0};

private:
    friend class Physics;
    friend class Proxy;

    Vec3 force_{0};
    bool hasShape_ = false;
};

}  // namespace engine
