/*
 * Plays the island scene through the driver's text commands and checks the outcome in the client's
 * data and world objects. The island tests launch into the world with a JSON fixture, enter with
 * kVisit, and go out through kLeave where a return matters. The fixtures set the stars already
 * spent, which decide the island's level, and the pets owned. Clock commands stand in for waiting,
 * so claims and nightfall depend on the second of the day that a test has moved to.
 */
#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Island/AiPetMoving.h"
#include "client/Scripts/Island/CameraControlForest.h"
#include "client/Scripts/Island/IslandGetStarItem.h"
#include "client/Scripts/Island/IslandManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/Journey.h"

using engine::Object;

namespace {

// Stars spent on the island, and the level that they make.
constexpr int kLevel25 = 1344, kLevel40 = 3354, kLevel50 = 5194, kLevel60 = 7434;

std::string Fixture(int spentOnIsland, std::string_view pets = R"({"no": 0})") {
    return fmt::format(R"({{"tutorial": 27, "userStar": 2000, "spentStarIsland": {}, "petInven": [{}]}})",
                       spentOnIsland, pets);
}

// The driver's command that moves the clocks on to that second of the UTC day.
std::string ClockTo(int secondOfDay) {
    // The result is never negative and stays below one day. At second 5000 a call for 3600 gives
    // 3600 - 5000 + 86400 = 85000, which is 3600 on the next day; at second 3600 itself it gives
    // 0. The amount is worked out when the text is built, so commands played ahead of it make the
    // arrival later by their own duration.
    const auto now = std::chrono::floor<std::chrono::seconds>(Data().DeviceTime()).time_since_epoch().count();
    return fmt::format("clock {}\n", (secondOfDay - now % 86400 + 86400) % 86400);
}

const std::string kVisit = "tap btn_island\nuntil UI_Island\nwait 0.5\n";
const std::string kLeave = "tap UI_Island/Screen/BtnBack\nuntil UI_Lobby\nwait 0.1\n";

// A star of that type that a finger can reach, or null.
Object* ReachableStar(engine::World& world, int type) {
    const engine::Camera& camera = *engine::Camera::Main(world);
    for (IslandGetStarItem* star : world.FindAll<IslandGetStarItem>()) {
        const engine::Vec2 point = camera.WorldToScreenPoint(star->object().Position());
        // A star counts if its point lies in the rectangle, no UI element covers it, and the ray
        // strikes the star itself rather than something in front.
        const auto hit = world.Get<engine::Physics>().Raycast(camera.ScreenPointToRay(point));
        if (star->type == type && engine::Rect{{100, 0}, {1340, 2560}}.Contains(point) &&
            !world.Get<engine::EventSystem>().HitTest(point) && hit && hit->object == &star->object()) {
            // The id makes the name unique, so a later tap by name goes to this very star.
            star->object().SetName(fmt::format("Star{}", star->object().id()));
            return &star->object();
        }
    }
    return nullptr;
}

bool StandsOnLand(const Object& pet) {
    const auto below = pet.world().Get<engine::Physics>().OverlapSphere(pet.Position(), 1.5f);
    return std::abs(pet.Position().y) < 0.2f &&
           std::ranges::any_of(below, [](const Object* land) { return land->name().starts_with("Tile"); });
}

}  // namespace

TEST_F(journey, island) {
    // The second row has no count and stands for one pet: 18 + 1 = 19 at first, and the purchase
    // below makes 20.
    LaunchInWorld(Fixture(0, R"({"no": 0, "count": 18}, {"no": 5})"));
    Play("wait 0.2\n" + ClockTo(3600) + kVisit);
    EXPECT_EQ(TextOf("txt_island_level"), "Lv. 1");

    // The mouse orbits within the pitch limits, and the wheel zooms.
    const auto& orbit = *world().Find<CameraControlForest>();
    const float distance = orbit.currentDistance;
    // Two notches of the wheel add 20 to the distance. The final wait lets the current values
    // catch up with their targets.
    Play("touch down 700 1700\ntouch move 800 900\ntouch up 800 900\nwheel -2\nwait 2");
    EXPECT_TRUE(engine::Near(orbit.currentRotation, {45, 205, 0}, 0.1f));
    EXPECT_NEAR(orbit.currentDistance, distance + 20, 0.1f);
    // A drag that ends over a button does not stick to the pointer.
    Play("touch down 700 1300\ntouch move 700 400\ntouch up 700 400");
    world().input().ReportHover({100, 1300});
    Play("wait 1");
    EXPECT_NEAR(orbit.targetRotation.y, 205, 0.1f);

    // Three claims a day, half an hour apart.
    for (int claim = 1; claim <= 3; ++claim) {
        const int before = Game().safe_userSugar();
        Play("until btnGetCube 2\ntap btnGetCube");
        Settle();
        EXPECT_GT(Game().safe_userSugar(), before);
        EXPECT_EQ(Game().islandCubeGetCount, claim);
        // After the first two claims the button is still hidden 29 minutes on. The 70 seconds
        // below bring the wait to about 1740 + 1 + 70 = 1811 seconds, just past the half hour.
        // After the third claim it is shown again, but pays nothing.
        Play("clock 1740\nwait 1.1");
        EXPECT_EQ(IsShown("btnGetCube"), claim == 3);
        Play("clock 70");
    }
    const int sugar = Game().safe_userSugar();
    Play("wait 1.1\ntouch down 1170 400\ntouch up 1170 400");
    Settle();
    EXPECT_EQ(Game().safe_userSugar(), sugar);

    // A star stays while there is no network.
    for (const int type : {IslandGetStarItem::kDropped, IslandGetStarItem::kCarried}) {
        PlayUntil(
            "a star", [&] { return ReachableStar(world(), type); }, 300);
        // A handle, because the star is destroyed once it is collected: the handle then tests
        // false, where a plain pointer would dangle.
        const engine::Handle<Object> star = ReachableStar(world(), type);
        const int before = Game().safe_userStar();
        world().Get<engine::Http>().SetOffline(true);
        Play("tap " + star->name());
        ASSERT_TRUE(star);
        world().Get<engine::Http>().SetOffline(false);
        Play("tap " + star->name());
        Settle();
        EXPECT_FALSE(star);
        EXPECT_GT(Game().safe_userStar(), before);
    }

    // A piece rises while the canvas is away.
    Play("tap BtnIslandLevelup\nwait 0.5\ntap BtnUpgrade\nuntil Level2\nwait 0.5");
    // The canvas is hidden and the piece still more than 1 below its place, so the rise is under
    // way. It must end at exactly 0.
    EXPECT_FALSE(IsShown("UI_Island"));
    EXPECT_LT(world().Need("Level2")->Position().y, -1);
    Play("until UI_Island 3\nwait 0.5\ntap IslandUpgradePopup/BtnClose\nwait 0.3");
    EXPECT_EQ(world().Need("Level2")->Position().y, 0);
    EXPECT_EQ(TextOf("txt_island_level"), "Lv. 2");

    // The second row's pet is placed, and the pets stay as they are for the next visit.
    Play("tap BtnPetList\nwait 0.6");
    world().Need("PetListPopup")->FindBelow("Content")->ChildAt(1)->SetName("Penguin");
    EXPECT_EQ(TextOf("Penguin/BtnAddPet"), "1000");
    EXPECT_THAT(world().Need("Penguin/Box")->GetInChildren<engine::ModelRenderer>()->model.name(),
                testing::HasSubstr("5"));
    Play("tap Penguin/BtnAddPet\nuntil TempCamTarget\nuntil UI_Island 5");
    EXPECT_EQ(DataInfo::FindRow(Game().petInven, 5)->count, 2);
    const std::vector<AiPetMoving*> pets = world().FindAll<AiPetMoving>();
    EXPECT_EQ(pets.size(), 20u);
    // Tells kept pets from rebuilt ones: after the return the handle is valid only if the same
    // object has lived on.
    const engine::Handle<AiPetMoving> first = pets.front();
    Play("wait 30");
    for (const AiPetMoving* pet : pets) EXPECT_TRUE(StandsOnLand(pet->object()));
    Play(kLeave);
    EXPECT_FALSE(world().Find<IslandGetStarItem>());
    // Second 11400 is 03:10. Just under 50 minutes, or 3000 seconds, remain, so this night ends at
    // 14400, which is 04:00.
    Play(ClockTo(11400) + kVisit);
    EXPECT_TRUE(first);

    // That visit is by night.
    Settle();
    PlayUntil(
        "the night", [&] { return !world().Find<IslandManager>()->isDay; }, 2);
    EXPECT_THAT(TextOf("RemainTime"), testing::StartsWith("00:49:5"));
    EXPECT_TRUE(IsShown("IconNight") && !IsShown("IconDay"));
    EXPECT_LT(engine::Atmosphere::Current(world())->fogColor.g, 0.4f);

    // The entrance ends in the lobby, and can be played again.
    Play(kLeave);
    // The second pass shows that the flight is reset: the player has climbed above 40 and must
    // start from 18 again.
    for (int visit = 0; visit < 2; ++visit) {
        Play("tap btn_travel\nuntil UI_Travel\nwait 0.2");
        EXPECT_EQ(world().Need("TravelWorld/Player")->Position().y, 18);
        Play("tap btnPlanetNext\ntap btnPlanetNext");
        EXPECT_EQ(Data().selectPlanet, 1);
        Play("tap BtnEnter\nwait 5.4");
        EXPECT_GT(world().Need("TravelWorld/Player")->Position().y, 40);
        EXPECT_TRUE(engine::Near(engine::Camera::Main(world())->object().Position(), {79.45f, 18.33f, 72.44f}));
        Play("until UI_Lobby 1\nwait 0.1");
    }
}

TEST_F(journey, island_landmarks) {
    const std::pair<int, std::string> kLandmarks[] = {
        {kLevel25, "Vulcano"}, {kLevel40, "SmallBridge"}, {kLevel50, "LargeBack"}};
    // The stars of Fixture would not do: going from 1344 to 5194 spent takes 3850 of them, and it
    // grants 2000.
    LaunchInWorld(fmt::format(R"({{"tutorial": 27, "userStar": 9000, "spentStarIsland": {}}})", kLevel25));
    Play("wait 0.2\n" + kVisit + "tap BtnIslandLevelup\nwait 0.5");
    const auto raise = [&] { Play("tap BtnUpgrade\nuntil TempCamTarget\nuntil UI_Island 6\nwait 0.4"); };
    // Upgrades have to land exactly on these totals. If changed costs made one overshoot, the
    // landmark would already stand at the first check.
    for (const auto& [spentBefore, name] : kLandmarks) {
        while (Game().safe_spentStarIsland() < spentBefore) raise();
        EXPECT_FALSE(IsShown(name));
        raise();
        EXPECT_GT(world().Need(name)->Position().y, -1.2f);
    }
    EXPECT_FALSE(IsShown("Level26"));
    Play("tap IslandUpgradePopup/BtnClose\nwait 0.3\n" + kLeave + kVisit);
    EXPECT_TRUE(IsShown("Level26") && IsShown("Level51") && !IsShown("Level52"));
}

TEST_F(journey, island_full_on_a_phone) {
    std::string pets;
    for (int no = 0; no < 8; ++no) pets += fmt::format(R"({}{{"no": {}, "count": 20}})", no ? "," : "", no);
    options.platform = engine::Platform::Android;
    LaunchInWorld(Fixture(kLevel60, pets));
    Play("wait 0.2\n" + kVisit);
    EXPECT_EQ(world().FindAll<AiPetMoving>().size(), 160u);

    const auto& orbit = *world().Find<CameraControlForest>();
    const float distance = orbit.targetDistance;
    Play("touch down 1000 1300\ntouch move 400 1300\nwait 1.5\ntouch up 400 1300");
    EXPECT_NEAR(orbit.currentRotation.y, 100, 1);
    // The fingers close from 900 apart to 300, and this change of 600 moves the camera 60 further
    // away.
    Play("touch down 300 1300 0\ntouch down 1200 1300 1\ntouch move 600 1300 1\nwait 1.5");
    EXPECT_NEAR(orbit.currentDistance, distance + 60, 1);

    const engine::Value stats = Play("stats");
    EXPECT_LE(stats["drawCalls"].AsInt(), 100);
    EXPECT_LE(stats["triangles"].AsInt(), 60'000);

    // The remaining finger moves one pixel, so a larger swing could only come from the change of
    // fingers being taken for a drag.
    Play("touch up 300 1300 0\ntouch move 601 1300 1\ntouch up 601 1300 1");
    EXPECT_NEAR(orbit.targetRotation.y, 100, 1) << "the finger that is left does not swing the camera";
    Play("tap BtnIslandLevelup\nwait 0.5");
    EXPECT_TRUE(IsShown("txt_maxlevel") && !IsShown("BtnUpgrade"));
}

TEST_F(journey, island_takes_in_a_pet_bought_meanwhile) {
    // Two copies on the island, and then two rows: counting alone would find nothing to do.
    LaunchInWorld(R"({"tutorial": 27, "petInven": [{"no": 0, "count": 2}]})");
    Play("wait 0.2\n" + kVisit + kLeave);
    Game().petInven.push_back({.no = 1});
    // The new row exists in the client's data alone, so a comparison with the server would find a
    // difference.
    compareAtEnd = false;
    Play(kVisit);
    EXPECT_EQ(world().FindAll<AiPetMoving>().size(), 3u);
}

TEST_F(journey, day_and_night_in_a_stage) {
    // The night begins at second 540 of the cycle.
    LaunchInWorld();
    // Entering the stage has to take less than the 15 seconds left of the day. The wait of 15 then
    // passes second 540 however long the entry took, and the counter must read 02:50 to 02:59.
    Play(ClockTo(525));
    EnterStage();
    EXPECT_TRUE(Data().isDay && IsShown("IconDay"));
    Play("wait 15");
    EXPECT_TRUE(!Data().isDay && IsShown("IconNight"));
    EXPECT_THAT(TextOf("RemainTime"), testing::StartsWith("02:5"));
}
