/*
 * Keeps a Bullet world with one proxy per admitted collider, steps it and answers ray and sphere
 * queries against it. New colliders wait in arriving_ until Synchronise admits them and has the
 * proxies follow their objects; the step, the animation phase and both queries start with that. A
 * step then hands forces to the dynamic bodies, simulates, writes the results back to the objects
 * and updates the contacts. The user pointer on each collision object leads from what Bullet
 * reports back to the proxy.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/Contacts.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

const Proxy& ProxyOf(const btBroadphaseProxy* handle) {
    return Proxy::Of(*static_cast<btCollisionObject*>(handle->m_clientObject));
}

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return ProxyOf(a).MayMeet(ProxyOf(b));
    }
};

struct NearestHit : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* candidate) const override { return layers.Has(ProxyOf(candidate).layer); }

    LayerMask layers;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    bool needsCollision(btBroadphaseProxy* candidate) const override { return layers.Has(ProxyOf(candidate).layer); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // The probe is the side without a proxy.
        const btCollisionObject& other = *(a->getCollisionObject()->getUserPointer() ? a : b)->getCollisionObject();
        // Bullet can also report points where a small gap remains, so only touching or deeper ones
        // count. One collider may give several points and is then listed more than once.
        if (point.getDistance() <= 0) found.push_back(&Proxy::Of(other));
        return 0;
    }

    LayerMask layers;
    std::vector<const Proxy*> found;
};

// Bullet's own pools are sized for far more contacts than a stage has, and fall back on the heap anyway.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

}  // namespace

struct Physics::Simulation {
    Simulation() {
        // The direct test is several times faster than the general one for convex shapes.
        boxSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        // A trigger may meet a collider that is not dynamic either, and this keeps Bullet's debug
        // build from warning about such pairs.
        dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
        dynamics.getPairCache()->setOverlapFilterCallback(&filter);
        // Proxy::ApplyForces adds gravity per body, so that useGravity can turn it off.
        dynamics.setGravity({0, 0, 0});
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getSolverInfo().m_linearSlop = kContactSlop;
    }

    PairFilter filter;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    // Declared after dynamics so that it is destroyed before it: a proxy's destructor still takes
    // its object out of that world.
    std::vector<std::unique_ptr<Proxy>> proxies;
    Contacts contacts;
    uint32_t lastId = 0;
};

Physics::Physics(World&) : simulation_(std::make_unique<Simulation>()) {}

Physics::~Physics() = default;

void Physics::Add(Collider& collider) { arriving_.emplace_back(&collider); }

void Physics::Admit(Collider& collider) {
    Rigidbody* body = collider.object().GetInParents<Rigidbody>();
    // Any other collider becomes a plain collision object that follows its object. hasShape_ lets
    // only one solid collider drive a body, until Remove clears it.
    const bool dynamic =
        body && !body->isKinematic && !body->hasShape_ && !collider.isTrigger && &body->object() == &collider.object();
    if (dynamic) body->hasShape_ = true;
    auto& proxies = simulation_->proxies;
    collider.proxy_ =
        proxies.emplace_back(new Proxy(collider, body, dynamic, simulation_->dynamics, ++simulation_->lastId)).get();
    collider.proxy_->slot = proxies.size() - 1;
}

void Physics::Remove(Collider& collider) {
    const Proxy* leaving = std::exchange(collider.proxy_, nullptr);
    if (!leaving) return;
    auto& proxies = simulation_->proxies;
    const size_t slot = leaving->slot;
    // The last proxy moves into the gap: with four proxies, removing slot 1 gives that slot to the
    // former slot 3, and nothing else shifts.
    proxies.back()->slot = slot;
    std::swap(proxies[slot], proxies.back());
    // Held to the end of the method because EndAll still needs the proxy; its destructor then
    // leaves the Bullet world.
    const std::unique_ptr<Proxy> proxy = std::move(proxies.back());
    proxies.pop_back();
    if (proxy->isDynamic) proxy->body->hasShape_ = false;
    simulation_->contacts.EndAll(*proxy);
}

void Physics::Synchronise() {
    for (Collider* collider : std::exchange(arriving_, {})) {
        // Since Add, the collider may have gone or been switched off, or be listed twice; the
        // proxy_ test prevents a second proxy.
        if (collider && collider->IsLive() && !collider->proxy_) Admit(*collider);
    }
    for (const auto& proxy : simulation_->proxies) proxy->Follow();
}

void Physics::OnPhase(Phase phase) {
    if (phase == Phase::PhysicsStep) Step();
    // Not every frame has a step, and a camera that follows a body must not see it inside a wall.
    if (phase != Phase::Animation) return;
    Synchronise();
    for (const auto& proxy : simulation_->proxies) {
        if (proxy->isDynamic) proxy->StopAtWalls();
    }
}

void Physics::Step() {
    Synchronise();
    for (const auto& proxy : simulation_->proxies) {
        if (proxy->isDynamic) proxy->ApplyForces();
    }
    // With no substeps allowed, Bullet advances once by exactly this time.
    simulation_->dynamics.stepSimulation(Time::kPhysicsStep, 0);
    for (const auto& proxy : simulation_->proxies) {
        if (proxy->isDynamic) proxy->MoveObject();
    }
    simulation_->contacts.Update(simulation_->dispatcher);
}

std::optional<RayHit> Physics::Raycast(Ray ray, float reach, LayerMask layers) {
    Synchronise();
    const btVector3 from = ToBullet(ray.origin), to = ToBullet(ray.origin + Normalized(ray.direction) * reach);
    NearestHit hit(from, to);
    hit.layers = layers;
    simulation_->dynamics.rayTest(from, to, hit);
    if (!hit.hasHit()) return std::nullopt;
    // The direction was normalised, so the fraction scales directly: 0.25 of a reach of 40 is a
    // distance of 10.
    return RayHit{&Proxy::Of(*hit.m_collisionObject).object, FromBullet(hit.m_hitPointWorld),
                  hit.m_closestHitFraction * reach};
}

std::vector<Object*> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    Synchronise();
    btSphereShape sphere(radius);
    // Stays outside the world and has no user pointer, by which Overlaps tells it from a collider.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.getWorldTransform().setOrigin(ToBullet(centre));
    Overlaps overlaps;
    overlaps.layers = layers;
    simulation_->dynamics.contactTest(&probe, overlaps);

    std::ranges::sort(overlaps.found, {}, &Proxy::id);
    // Sorting has put repeats of a proxy side by side, as unique needs. An object with two
    // overlapping colliders is still returned twice.
    overlaps.found.erase(std::unique(overlaps.found.begin(), overlaps.found.end()), overlaps.found.end());
    std::vector<Object*> objects;
    for (const Proxy* proxy : overlaps.found) objects.push_back(&proxy->object);
    return objects;
}

}  // namespace engine
