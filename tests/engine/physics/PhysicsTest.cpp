/*
 * Drops, pushes and places bodies in small scenes and checks their contacts and positions. Feeler
 * writes each contact into a log, where "+wall-wall" means that the wall was entered and then
 * left, so a test can compare names, order and number in one string. Bodies builds the objects
 * from JSON and gives them plain names for that log.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "tests/engine/TestWorld.h"

namespace engine {
namespace {

class Feeler : public Component {
public:
    void OnTriggerEnter(Object& other) override { Enter(other); }
    // Stays are only counted, since they repeat for as long as a contact lasts and would flood the
    // log.
    void OnTriggerStay(Object&) override { ++stays; }
    void OnTriggerExit(Object& other) override { log += "-" + other.name(); }
    void OnCollisionEnter(const Collision& collision) override { Enter(collision.other); }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.other); }

    Vec3 flight{0};
    bool destroys = false, hides = false;
    std::string log;
    int stays = 0;

private:
    // Moves the object by its position and not by a velocity, so the physics has to notice the
    // movement by itself.
    void OnFrame() override { object().Translate(flight * DeltaTime()); }
    void Enter(Object& other) {
        // Logged before the object is destroyed or hidden, so the entry is kept in either case.
        log += "+" + other.name();
        if (destroys) object().Destroy();
        if (hides) object().SetActive(false);
    }
};
// Lets the JSON set these fields; the log and the count are left out, as they are results.
ENGINE_COMPONENT(Feeler, flight, destroys, hides);

class Bodies : public WorldTest {
protected:
    // A weightless ball whose contacts are logged.
    Feeler& Ball(Object* parent = nullptr) {
        Object* ball = Make(R"({"name":"ball","Rigidbody":{"useGravity":false,"drag":50,"freezeRotation":true},
                                "SphereCollider":{},"Feeler":{}})",
                            parent);
        // Copies get "(Clone)" added to their name, which would otherwise end up in the logs.
        ball->SetName("ball");
        return *ball->Get<Feeler>();
    }
    Object* Named(std::string_view json, Object* parent = nullptr) {
        Object* made = Make(json, parent);
        // Cuts the name at the first bracket, so a name in the JSON must not contain one.
        made->SetName(made->name().substr(0, made->name().find('(')));
        return made;
    }
};

TEST_F(Bodies, AWallStopsABodyThatIsMovedButNotOneThatIsPlaced) {
    Named(R"({"name":"wall","position":[3,0,0],"BoxCollider":{"size":[0.2,4,400]}})");
    // At a third of a second per frame the ball moves about 1.9 along x at once, far more than the
    // wall's 0.2, so checking only where it ends up could miss the wall.
    for (const float frame : {kFrame, 1.0f / 3}) {
        Feeler& ball = Ball();
        ball.flight = Normalized(Vec3{1, 0, 1}) * 8.0f;
        // The limit is a little under 4 s so that float error does not add a frame.
        for (float elapsed = 0; elapsed < 3.99f; elapsed += frame) {
            world.Frame(frame);
            ASSERT_LT(ball.object().Position().x, 2.5f);
        }
        EXPECT_EQ(ball.log, "+wall");
        // The wall takes only the x part of the movement. The z part is 8 / 1.414 = 5.66 a second,
        // or 22.6 after 4 s.
        EXPECT_NEAR(ball.object().Position().z, 22.6f, 0.6f) << "it slides along";

        ball.flight = Vec3{0};
        // Setting a position is a jump, so the wall in between must not hold the ball back.
        ball.object().SetPosition({9, 0, 0});
        Frames(5);
        EXPECT_TRUE(Near(ball.object().Position(), {9, 0, 0}, 0.05f));
        ball.object().Destroy();
    }
}

TEST_F(Bodies, AContactReachesTheColliderAndItsBodyOnceEach) {
    // The body is on the hero and the collider on its child. The hero's Feeler is disabled and
    // must still hear of contacts.
    Object* hero = Named(R"({"name":"hero","Rigidbody":{"isKinematic":true},"Feeler":{"enabled":false},
                             "children":[{"name":"hand","SphereCollider":{},"Feeler":{}}]})");
    Object* zone = Named(R"({"name":"zone","BoxCollider":{"isTrigger":true},"Feeler":{}})");
    // Slightly more than one step, so that rounding cannot leave it out. The first step brings the
    // entry alone and the second the first stay.
    world.Frame(Time::kPhysicsStep * 1.01f);
    EXPECT_EQ(hero->Get<Feeler>()->stays, 0);
    world.Frame(Time::kPhysicsStep);
    EXPECT_EQ(hero->Get<Feeler>()->stays, 1);
    // The other side is told of the collider's object, not of the body above it.
    EXPECT_EQ(zone->Get<Feeler>()->log, "+hand");

    zone->Destroy();
    Frames(3);
    // Destroying the zone must still bring an exit, one for the body and one for the collider.
    EXPECT_EQ(hero->Get<Feeler>()->log, "+zone-zone");
    EXPECT_EQ(hero->Child("hand")->Get<Feeler>()->log, "+zone-zone");
}

TEST_F(Bodies, AnObjectMayGoInsideItsOwnContact) {
    Feeler& ball = Ball();
    Named(R"({"name":"a","SphereCollider":{"isTrigger":true},"Feeler":{"destroys":true}})");
    Frames(3);
    // The other object destroyed itself while the entry was being reported, and the ball must
    // still get its exit.
    EXPECT_EQ(ball.log, "+a-a");
    ball.log.clear();
    Named(R"({"name":"b","SphereCollider":{"isTrigger":true},"Feeler":{"hides":true}})");
    Frames(3);
    EXPECT_EQ(ball.log, "+b-b");
}

TEST_F(Bodies, ContactsLastThroughATurningParent) {
    Object* level = world.CreateObject("level");
    Named(R"({"name":"tunnel","position":[0,56,-50],"BoxCollider":{"isTrigger":true,"size":[3,3,3]}})", level);
    Feeler& ball = Ball(level);
    ball.object().SetPosition({0, 56, -50});
    // The tunnel is about 75 units from the pivot, so 3 degrees carry it nearly 4 units, more than
    // its own size of 3. If the ball and the tunnel did not move together, the contact would break
    // and the log would grow.
    for (int degrees = 0; degrees <= 90; degrees += 3) {
        level->SetRotation(Euler(static_cast<float>(degrees), 0, 0));
        Frames(1);
    }
    EXPECT_EQ(ball.log, "+tunnel");
    EXPECT_TRUE(Near(ball.object().LocalPosition(), {0, 56, -50}, 0.01f));
}

TEST_F(Bodies, ForcesMoveThemAndLayersDecideWhatTheyLandOn) {
    Named(R"({"name":"net","layer":"Net","position":[0,3,0],"BoxCollider":{"size":[99,1,99]}})");
    Named(R"({"name":"floor","layer":"Floor","BoxCollider":{"size":[99,1,99]}})");
    Object* cube = Named(R"({"name":"cube","position":[0,6,0],"Rigidbody":{},"ConstantForce":{"force":[2,0,0]},
                             "BoxCollider":{"hits":"Floor"}})");
    Wait(3);
    // The cube falls through the net, as it only hits the Floor layer. It rests with half its
    // height on the floor's top at 0.5, which makes 1.
    EXPECT_NEAR(cube->Position().y, 1, 0.06);
    EXPECT_GT(cube->Position().x, 0.8f);
}

TEST_F(Bodies, QueriesSeeCollidersWhereTheyAreNow) {
    Object* near = Named(R"({"name":"near","layer":"Monster","SphereCollider":{}})");
    Object* far = Named(R"({"name":"far","position":[0,0,9],"scale":2,"BoxCollider":{}})");
    Physics& physics = world.Get<Physics>();
    const Ray ray{{0, 0, -5}, kForward};
    EXPECT_EQ(physics.Raycast(ray)->object, near);
    // No frame runs between this move and the next query, so the query itself has to pick up the
    // new place.
    near->SetPosition({5.4f, 0, 0});
    EXPECT_EQ(physics.Raycast(ray)->object, far);
    // The box is 2 deep after scaling, so its front is at z = 8, which is 13 from the ray's start
    // at -5.
    EXPECT_NEAR(physics.Raycast(ray)->distance, 13, 0.05);
    EXPECT_FALSE(physics.Raycast(ray, 10));
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 20, LayerMask::Of({"Monster"})), std::vector{near});
    // The sphere's nearest point is at 5.4 - 0.5 = 4.9, inside a reach of 5 and outside 4.8. The
    // box starts at 8 and is in neither.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 5).size(), 1u);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 0}, 4.8f).size(), 0u);
}

}  // namespace
}  // namespace engine
