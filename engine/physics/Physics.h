#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "engine/scene/System.h"

namespace engine {

class Collider;
class Object;
class World;

struct RayHit {
    Object* object;
    Vec3 point;
    float distance;
};

// Moves the rigid bodies, reports contacts and answers queries. Queries see triggers too, and see every collider where
// its object is now.
class Physics : public System {
public:
    explicit Physics(World& world);
    ~Physics() override;

    // The nearest collider along the ray.
    std::optional<RayHit> Raycast(Ray ray, float reach = 10000, LayerMask layers = LayerMask::All());
    // The objects of the colliders that overlap the sphere, in the order in which those were enabled.
    std::vector<Object*> OverlapSphere(Vec3 centre, float radius, LayerMask layers = LayerMask::All());

    void OnPhase(Phase phase) override;

private:
    friend class Collider;
    struct Simulation;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Brings Bullet up to date with the objects.
    void Synchronise();
    void Admit(Collider& collider);
    void Step();

    std::unique_ptr<Simulation> simulation_;
    // Colliders join at the next step or query, when whoever made them has placed them.
    std::vector<Handle<Collider>> arriving_;
};

}  // namespace engine
