#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

class Proxy;

// A shape that follows its object's pose and scale. Two colliders meet when each one's `hits` has the other's layer and
// one of them belongs to a Rigidbody; two solid ones only when that body is not kinematic. The fields are read when it
// is enabled.
class Collider : public Component {
public:
    // In the object's local space. A capsule stands along y.
    struct Shape {
        enum class Kind { Sphere, Box, Capsule } kind;
        Vec3 size;
    };
    virtual Shape GetShape() const = 0;

    bool isTrigger = false;
    Vec3 center{0};
    LayerMask hits = LayerMask::All();

private:
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    Proxy* proxy_ = nullptr;
};

class SphereCollider : public Collider {
public:
    Shape GetShape() const override { return {Shape::Kind::Sphere, Vec3{2 * radius}}; }

    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Shape GetShape() const override { return {Shape::Kind::Box, size}; }

    Vec3 size{1};
};

class CapsuleCollider : public Collider {
public:
    Shape GetShape() const override { return {Shape::Kind::Capsule, {2 * radius, height, 2 * radius}}; }

    float radius = 0.5f, height = 2;
};

}  // namespace engine
