/*
 * Sends an agent past an obstacle to land that is switched on and moved during the test, and
 * checks that the navigation follows such changes.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/NavAgent.h"
#include "tests/engine/TestWorld.h"

namespace engine {
namespace {

using Navigating = WorldTest;

TEST_F(Navigating, AnAgentWalksAroundAnObstacleAndOntoLandOnlyOnceItIsThere) {
    Object* land = Make(R"({"name": "Land", "NavSurface": {"radius": 10}, "NavObstacle": {"radius": 2},
        "children": [{"name": "More", "active": false, "position": [15, -5, 0], "NavSurface": {"radius": 10}}]})");
    Object* walker = Make(R"({"name": "Walker", "position": [-6, 0, 0], "NavAgent": {"speed": 4}})");
    auto& navigation = world.Get<Navigation>();
    // The origin is inside the obstacle of radius 2, so no ground lies within 1 of it.
    EXPECT_FALSE(navigation.SamplePosition({0, 0, 0}, 1));
    // This point belongs to the second surface, which reaches from x = 5 to 25 but is still
    // inactive.
    EXPECT_FALSE(navigation.SamplePosition({18, 0, 0}, 1));

    // The new land appears below and then rises.
    land->Child("More")->SetActive(true);
    Frames(2);
    land->Child("More")->SetLocalPosition({15, 0, 0});
    Frames(2);
    walker->Need<NavAgent>().SetDestination({18, 0, 0});
    // 600 frames are 10 s, enough for 40 units at speed 4, while the straight way is 24. The
    // distance is checked every frame, since a shortcut through the obstacle would not show at the
    // end.
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        ASSERT_GT(Length(walker->Position()), 2);
    }
    EXPECT_TRUE(Near(walker->Position(), {18, 0, 0}, 0.3f));

    land->SetActive(false);
    // No frame has run since the land was switched off, so the change has to be seen at once.
    EXPECT_TRUE(navigation.Triangulate().indices.empty());
    Frames(2);
}

}  // namespace
}  // namespace engine
