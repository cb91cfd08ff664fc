/*
 * Stands for one collider in Bullet and keeps the two in step. The constructor makes a rigid body
 * or a plain collision object, takes shape and pose, and only then joins the world, which the
 * destructor leaves. Poses go from the object to Bullet through TakePose and, after a step, back
 * through MoveObject, with stamp_ marking the last pose both agree on. StopAtWalls works apart
 * from the simulation: it retraces the object's travel with ball tests and corrects the object.
 */
#include "engine/physics/Proxy.h"

namespace engine {
namespace {

const Vec3 kGravity{0, -9.81f, 0};
constexpr float kThinnest = 0.005f;
constexpr float kMostStrides = 64;

btTransform At(Vec3 position, Quat rotation = kNoRotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

// Collects the solids that physics cannot push aside.
struct WallSearch : btBroadphaseAabbCallback {
    explicit WallSearch(const Proxy& moving) : mover(moving) {}

    bool process(const btBroadphaseProxy* candidate) override {
        const Proxy& other = Proxy::Of(*static_cast<btCollisionObject*>(candidate->m_clientObject));
        if (!other.isTrigger && !other.isDynamic && mover.MayMeet(other)) walls.push_back(&other);
        return true;
    }

    const Proxy& mover;
    std::vector<const Proxy*> walls;
};

}  // namespace

Proxy::Proxy(Collider& source, Rigidbody* owner, bool dynamic, btDiscreteDynamicsWorld& dynamics, uint32_t number)
    : collider(source),
      object(source.object()),
      body(owner),
      id(number),
      layer(object.layer()),
      isTrigger(source.isTrigger),
      isDynamic(dynamic),
      dynamics_(dynamics),
      hits_(source.hits) {
    if (isDynamic) {
        bullet_ = std::make_unique<btRigidBody>(owner->mass, nullptr, nullptr, btVector3(1, 1, 1));
        rigid().setLinearFactor({1, owner->freezeHeight ? 0.0f : 1.0f, 1});
        rigid().setAngularFactor(owner->freezeRotation ? 0.0f : 1.0f);
        // Bullet keeps (1 - damping) of the speed per second, so this leaves exp(-drag): a drag of
        // 2 keeps about 0.135 of it after one second.
        rigid().setDamping(1 - std::exp(-owner->drag), 0.3f);
    } else {
        bullet_ = std::make_unique<btCollisionObject>();
    }
    bullet_->setUserPointer(this);
    // Bullet multiplies the figures of the two sides, so a plain wall leaves them to the body.
    bullet_->setRestitution(owner ? owner->bounciness : 1);
    bullet_->setFriction(owner ? owner->friction : 1);
    if (isTrigger) bullet_->setCollisionFlags(bullet_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    TakePose();
    // Pairs are chosen by MayMeet, not by Bullet's groups.
    isDynamic ? dynamics_.addRigidBody(&rigid(), -1, -1) : dynamics_.addCollisionObject(bullet_.get(), -1, -1);
    bullet_->forceActivationState(owner ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

Proxy::~Proxy() { dynamics_.removeCollisionObject(bullet_.get()); }

bool Proxy::MayMeet(const Proxy& other) const {
    // Two colliders without a body compare equal here as well, so a pair needs a body on at least
    // one side, even for a trigger.
    if (body.Get() == other.body.Get() || !hits_.Has(other.layer) || !other.hits_.Has(layer)) return false;
    return isTrigger || other.isTrigger || isDynamic || other.isDynamic;
}

void Proxy::TakePose() {
    stamp_ = object.PoseStamp();
    if (!shape_ || Distance(glm::abs(object.WorldScale()), scale_) > 1e-4f) BuildShape();
    bullet_->setWorldTransform(At(object.TransformPoint(collider.center), object.Rotation()));
    if (bullet_->getBroadphaseHandle()) dynamics_.updateSingleAabb(bullet_.get());
}

void Proxy::BuildShape() {
    // Cached pairs hold algorithms picked for the old shape, so they must go before the shape
    // does.
    if (btBroadphaseProxy* handle = bullet_->getBroadphaseHandle()) {
        dynamics_.getPairCache()->cleanProxyFromPairs(handle, dynamics_.getDispatcher());
    }
    scale_ = glm::abs(object.WorldScale());
    const Collider::Shape shape = collider.GetShape();
    const Vec3 half = glm::max(shape.size * scale_ * 0.5f, kThinnest);
    innerRadius_ = std::max(half.x, half.z);
    switch (shape.kind) {
        case Collider::Shape::Kind::Sphere:
            innerRadius_ = std::max(innerRadius_, half.y);
            shape_ = std::make_unique<btSphereShape>(innerRadius_);
            break;
        case Collider::Shape::Kind::Capsule:
            // Bullet's capsule height leaves out the caps: a half height of 1 and a radius of 0.3
            // give 1.4. A capsule wider than tall becomes a sphere.
            shape_ = std::make_unique<btCapsuleShape>(innerRadius_, 2 * std::max(half.y - innerRadius_, 0.0f));
            break;
        case Collider::Shape::Kind::Box:
            innerRadius_ = std::min({half.x, half.y, half.z});
            shape_ = std::make_unique<btBoxShape>(ToBullet(half));
            break;
    }
    // For a capsule with half sizes (0.3, 1, 0.3) the margin is 0.3 and the core (0, 0.7, 0); a
    // box is all core.
    margin_ = shape.kind == Collider::Shape::Kind::Box ? 0 : innerRadius_;
    core_ = glm::max(half - margin_, 0.0f);
    bullet_->setCollisionShape(shape_.get());
    if (!isDynamic) return;
    btVector3 inertia;
    shape_->calculateLocalInertia(body->mass, inertia);
    rigid().setMassProps(body->mass, inertia);
    rigid().updateInertiaTensor();
}

// Every shape is a box with a margin around it: a sphere's box is a point, and a capsule's a line.
Vec3 Proxy::PushOut(Vec3 centre, float radius) const {
    const btTransform& pose = bullet_->getWorldTransform();
    const Vec3 local = FromBullet(pose.invXform(ToBullet(centre)));
    const Vec3 outside = local - glm::clamp(local, -core_, core_);
    // A ball of radius 0.5 whose centre is 0.3 outside a box's core is 0.2 too deep and moves that
    // far along the line outward.
    const float depth = radius + margin_ - Length(outside);
    return depth <= 0 ? Vec3{0} : FromBullet(pose.getBasis() * ToBullet(Normalized(outside) * depth));
}

// The body goes as a ball, in strides too short to cross a wall, and slides along what it meets. Bullet's own sweep is
// too inexact along a long thin wall.
void Proxy::StopAtWalls() {
    const Vec3 travel = object.TakeTravel();
    if (travel == Vec3{0}) return;
    const Vec3 goal = object.TransformPoint(collider.center);
    Vec3 reached = goal - travel;
    const Vec3 reach{Length(travel) + innerRadius_};
    WallSearch search(*this);
    dynamics_.getBroadphase()->aabbTest(ToBullet(reached - reach), ToBullet(reached + reach), search);
    if (search.walls.empty()) return;

    // The ball is a little smaller than the collider, so that it ends up touching what stopped it.
    const float radius = std::max(innerRadius_ - kContactSlop, kThinnest);
    // Strides are at most half a radius: a travel of 1 with radius 0.5 takes 4 of 0.25. Beyond 32
    // radii the cap makes them longer.
    const float strides = std::min(std::ceil(2 * Length(travel) / radius), kMostStrides);
    for (int i = 0; i < static_cast<int>(strides); ++i) {
        reached += travel / strides;
        // Each wall pushes from where the one before left the ball, and the linear factor drops
        // the vertical part when the height is frozen.
        for (const Proxy* wall : search.walls)
            reached += wall->PushOut(reached, radius) * FromBullet(rigid().getLinearFactor());
    }
    if (Distance(reached, goal) > 1e-4f) object.SetPosition(object.Position() + reached - goal);
}

void Proxy::ApplyForces() {
    Rigidbody& source = *body;
    rigid().setLinearVelocity(ToBullet(source.velocity));
    // The exchange spends the force, so it acts for one step. Gravity is multiplied by the mass
    // because Bullet divides by it.
    rigid().applyCentralForce(
        ToBullet(std::exchange(source.force_, Vec3{0}) + (source.useGravity ? kGravity * source.mass : Vec3{0})));
}

void Proxy::MoveObject() {
    const btTransform& pose = bullet_->getWorldTransform();
    const btQuaternion turn = pose.getRotation();
    const Quat rotation{turn.w(), turn.x(), turn.y(), turn.z()};
    if (!body->freezeRotation) object.SetRotation(rotation);
    // Bullet's origin is the collider's centre, so its turned and scaled offset is taken off to
    // find the object's position.
    object.SetPosition(FromBullet(pose.getOrigin()) - rotation * (collider.center * scale_));
    body->velocity = FromBullet(rigid().getLinearVelocity());
    // Marks this pose as known, or the next Follow would hand it back to Bullet.
    stamp_ = object.PoseStamp();
}

}  // namespace engine
