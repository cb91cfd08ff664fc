/*
 * Times the engine's physics against bare Bullet on the same scene of balls rolling over a floor.
 * AddBalls and BareBullet both take their starts and velocities from StartOf and VelocityOf, so a
 * change there reaches both sides. PhysicsRatio steps the two worlds alternately and returns the
 * median of the ratios.
 */
#include "tools/bench/PhysicsRatio.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"
#include "tools/bench/Stopwatch.h"

namespace bench {
namespace {

using engine::Vec3;

constexpr int kSteps = 200;
constexpr float kRadius = 0.25f;
const Vec3 kFloorSize{400, 2, 400};

// Rows of 64, one unit apart. The floor is 2 high around the origin, so its top is at 1 and each
// ball starts just touching it. Body 130 is in column 2 of row 2, at x = -30, z = -30.
Vec3 StartOf(int body) { return {body % 64 - 32, 1 + kRadius, body / 64 - 32}; }

Vec3 VelocityOf(int body) {
    return engine::AngleAxis(static_cast<float>(body * 37), engine::kUp) * engine::kForward * 3.f;
}

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

void AddBalls(engine::World& world, int bodies) {
    world.CreateObject("Floor")->Add<engine::BoxCollider>().size = kFloorSize;
    for (int i = 0; i < bodies; ++i) {
        engine::Object& ball = *world.CreateObject("Ball");
        ball.SetLayer(engine::LayerIndex("Ball"));
        ball.SetPosition(StartOf(i));
        ball.Add<engine::Rigidbody>().velocity = VelocityOf(i);
        auto& collider = ball.Add<engine::SphereCollider>();
        collider.radius = kRadius;
        collider.hits = engine::LayerMask::Of({"Default"});
    }
}

// The same balls, with the same fast test of a ball against a box that the engine asks Bullet for.
class BareBullet {
public:
    explicit BareBullet(int bodies) {
        // The algorithm expects the sphere first. This flag makes it exchange the two when Bullet
        // passes the box first.
        boxSphere_.m_swapped = true;
        dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
        dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
        // A mass of 0 makes the floor static, and Bullet then puts it in StaticFilter by itself.
        dynamics_.addRigidBody(&bodies_.emplace_back(0, nullptr, &floor_));
        btVector3 inertia;
        ball_.calculateLocalInertia(1, inertia);
        for (int i = 0; i < bodies; ++i) {
            btRigidBody& body = bodies_.emplace_back(1, nullptr, &ball_, inertia);
            body.getWorldTransform().setOrigin(ToBullet(StartOf(i)));
            body.setLinearVelocity(ToBullet(VelocityOf(i)));
            // Bullet would otherwise put slow balls to sleep and skip their work, which would
            // distort the ratio.
            body.forceActivationState(DISABLE_DEACTIVATION);
            // The balls are in DefaultFilter but accept only StaticFilter, so a pair of balls is
            // rejected and ball against floor remains. The layer mask in AddBalls does the same
            // for the engine.
            dynamics_.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::StaticFilter);
        }
    }

    // With 0 substeps Bullet takes exactly one step of the given length and does not interpolate.
    void Step() { dynamics_.stepSimulation(engine::Time::kPhysicsStep, 0); }

private:
    btBoxShape floor_{ToBullet(kFloorSize / 2.f)};
    btSphereShape ball_{kRadius};
    // The world keeps pointers to the bodies, and a deque does not move its elements when it grows
    // at the end.
    std::deque<btRigidBody> bodies_;
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Declared last to be destroyed first, while the bodies, dispatcher and broadphase it refers
    // to still exist.
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace

double PhysicsRatio(int bodies) {
    engine::World world({});
    AddBalls(world, bodies);
    BareBullet bare(bodies);
    // In turns, so that whatever else the machine does falls on both alike.
    std::vector<double> ratios;
    for (int step = 0; step < kSteps; ++step) {
        const double frame = SecondsOf([&] { world.Frame(engine::Time::kPhysicsStep); });
        ratios.push_back(frame / SecondsOf([&] { bare.Step(); }));
    }
    // The median keeps a few disturbed steps from moving the result: of 200 sorted ratios it takes
    // index 99.
    return Percentile(ratios, 0.5);
}

}  // namespace bench
