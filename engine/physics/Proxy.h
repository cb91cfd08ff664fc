#pragma once

#include <btBulletDynamicsCommon.h>
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

// Internal to the physics folder.
namespace engine {

// Shapes may overlap this much without being pushed apart, which keeps a resting contact steady.
inline constexpr float kContactSlop = 0.03f;

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// One enabled collider as Bullet knows it. It lives no longer than the collider is enabled.
class Proxy {
public:
    Proxy(Collider& collider, Rigidbody* body, bool dynamic, btDiscreteDynamicsWorld& dynamics, uint32_t id);
    ~Proxy();

    static Proxy& Of(const btCollisionObject& object) { return *static_cast<Proxy*>(object.getUserPointer()); }

    bool MayMeet(const Proxy& other) const;

    // Takes the object's pose if that has changed.
    void Follow() {
        if (object.PoseStamp() != stamp_) TakePose();
    }
    // For dynamic proxies. Takes back as much of the object's travel as walls were in the way of.
    void StopAtWalls();
    void ApplyForces();
    void MoveObject();

    Collider& collider;
    Object& object;
    const Handle<Rigidbody> body;
    const uint32_t id;
    const int layer;
    const bool isTrigger, isDynamic;
    int contactCount = 0;
    // Its place in the list of all proxies.
    size_t slot = 0;

private:
    void TakePose();
    void BuildShape();
    // How far a ball must move to be clear of this shape.
    Vec3 PushOut(Vec3 centre, float radius) const;
    btRigidBody& rigid() const { return static_cast<btRigidBody&>(*bullet_); }

    btDiscreteDynamicsWorld& dynamics_;
    LayerMask hits_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> bullet_;
    Vec3 scale_{0}, core_{0};
    float innerRadius_ = 0, margin_ = 0;
    uint32_t stamp_ = 0;
};

}  // namespace engine
