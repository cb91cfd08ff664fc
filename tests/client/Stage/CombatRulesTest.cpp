/*
 * Plays out fights on the real stage and checks the numbers that come of them. Arena's Enter has
 * to run first: it launches the game, stops the stage's own activity and moves the character to an
 * empty spot. A test then places prefabs around that spot, lets time pass with Play scripts, and
 * reads life, score or component fields that all share the one Stage(). The closing test does
 * without Arena and plays a long run on the live stage.
 */
#include "client/Scripts/AI/BossAI.h"
#include "client/Scripts/AI/BossAIWorm.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/AddScore.h"
#include "client/Scripts/Stage/Combat/DestroyMonsterTime.h"
#include "client/Scripts/Stage/Combat/FollowPlayer.h"
#include "client/Scripts/Stage/Combat/MissileMonsterDamageAndDestroyTime.h"
#include "client/Scripts/Stage/Combat/PlayerSkillDamageController.h"
#include "client/Scripts/Stage/Combat/SkillUse.h"
#include "client/Scripts/Stage/Level/MoveBlock.h"
#include "client/Scripts/Stage/Player/CharacterMove.h"
#include "client/Scripts/Stage/Player/LagerFollowPlayer.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Journey.h"

namespace {

using engine::Object;
using engine::Vec3;

// The real stage, with the character held still far from the level's map, and firing nothing of its own accord.
class Arena : public journey {
protected:
    // The argument is pasted into the save data as raw JSON members, so it must be a valid member
    // list without the outer braces. The stage has to be entered before Stage() is silenced and
    // the character moved, and the final wait lets these changes settle before a test places
    // anything.
    void Enter(std::string_view more = R"("userExp": 99999)") {
        LaunchInWorld(R"({"tutorial": 27, "godInven": [{"no": 7}, {"no": 8}, {"no": 10}], )" + std::string(more) + "}");
        EnterStage();
        Stage().CancelCalls();
        Stage().SetEnabled(false);
        Stage().player->SetPosition(kCentre);
        character().SetEnabled(false);
        Play("wait 1");
    }
    Object* Place(const std::string& name, Vec3 offset) {
        return world().Instantiate({world().resources(), "stage/" + name}, kCentre + offset);
    }
    // Health is overwritten after the prefab is placed, so the tests do not depend on the prefab's
    // own figure. The default offset is the spot that Strike aims at; a monster placed elsewhere
    // is out of its line.
    DestroyMonsterTime& Monster(float health, Vec3 offset = kAside) {
        auto& monster = Place("monsters/Burr", offset)->Need<DestroyMonsterTime>();
        monster.monsterEnergy = health;
        return monster;
    }
    // The skill starts one unit above kAside, and its damage is set before a frame runs, so the
    // first contact already uses it.
    void Strike(const std::string& skill, int damage) {
        Place("skills/" + skill, kAside + engine::kUp)->Need<PlayerSkillDamageController>().damage = damage;
    }
    static CharacterMove& character() { return Stage().player->Need<CharacterMove>(); }

    static inline const Vec3 kCentre{-45, 56, 45}, kAside{4, -1, 0};
};

TEST_F(Arena, AKillScoresAndCountsOnce) {
    Enter();
    // Both figures are read before the strikes: the score must not yet hold the kill, and the
    // monster may be gone afterwards.
    const int score = Stage().getScore(), worth = Monster(30).monsterScore;
    // Each missile alone takes all 30 health, so the second and third reach a monster that the
    // first has already killed.
    for (int i = 0; i < 3; ++i) Strike("Missile", 30);
    Play("wait 0.1");
    EXPECT_EQ(Stage().GetKillMonsterCount(), 1);
    EXPECT_EQ(Stage().getScore(), score + worth);

    Object* cube = Place("items/Sugar", kAside);
    EXPECT_EQ(CollectCube(*cube), 10);
    // The same cube is collected twice without a frame in between; only the first call may pay its
    // 10.
    EXPECT_EQ(CollectCube(*cube), 0);
}

TEST_F(Arena, LingeringAttacksOfOneKindShareATickEachSecond) {
    Enter();
    const DestroyMonsterTime& monster = Monster(1000);
    Strike("Starfall", 10);
    Strike("Starfall", 10);
    Strike("Slash", 1);
    Play("wait 2.5");
    // Within 2.5 s the ticks fall at contact, 1 s and 2 s. The two Starfalls share them, which
    // costs 3 * 10 and not 60, and the Slash adds its 1, so 969 remains.
    EXPECT_EQ(monster.monsterEnergy, 1000 - 3 * 10 - 1);
}

TEST_F(Arena, AnAreaHurtsOnContactAndThenOnceASecond) {
    Enter();
    const float life = Stage().life;
    auto& pool = Place("monsters/Pool", Vec3{0})->Need<MissileMonsterDamageAndDestroyTime>();
    pool.missileId = 3;
    // A life of 3.5 s allows hits at 0, 1, 2 and 3 s, four in all. The test waits 4.5 s
    // altogether, so a fifth hit would show.
    pool.deadTime = 3.5f;
    pool.SetDamage(7);
    Play("wait 0.5");
    EXPECT_EQ(Stage().life, life - 7);
    Play("wait 4");
    EXPECT_EQ(Stage().life, life - 4 * 7);
}

TEST_F(Arena, AZoneThatEndsTakesItsEffectAway) {
    Enter();
    const DestroyMonsterTime& monster = Monster(9000);
    // One zone lies on the character and the other on the monster, so each effect can be read from
    // its own target.
    Place("gods/Skill7", Vec3{0});
    Place("gods/Skill8", kAside);
    Play("wait 1");
    EXPECT_EQ(monster.GetMonsterState(), 1);
    const float life = Stage().life;
    for (const int damage : {1, 3, 10}) Stage().minusLife(damage);
    // Damage is halved and rounded up: 1 stays 1, 3 becomes 2 and 10 becomes 5, a loss of 8 in
    // place of 14.
    EXPECT_EQ(Stage().life, life - 1 - 2 - 5);

    Play("wait 12");
    EXPECT_EQ(monster.GetMonsterState(), 0);
    EXPECT_EQ(character().statePlayer, 0);
}

TEST_F(Arena, TheDeadStayDead) {
    Enter();
    character().SetEnabled(true);
    Stage().boosterGage = 100;
    Stage().useBooster();
    Stage().minusLife(static_cast<int>(Stage().life));
    Play("wait 0.2");
    // The rest only means something once the game is over, so the test stops here if it is not.
    ASSERT_TRUE(Stage().gameovertoken);

    // Neither the healing skill nor a heart brings the character back, and a monster in its way is not run over.
    Stage().skillAction(2);
    // A handle turns false once its object is destroyed, so it can tell at the end whether the
    // heart was taken.
    const engine::Handle<Object> heart = Place("items/Heart", Vec3{0});
    Monster(30, Vec3{0.3f, 0, 0});
    Play("wait 0.5");
    EXPECT_LE(Stage().life, 0);
    EXPECT_EQ(Stage().GetKillMonsterCount(), 0);
    EXPECT_TRUE(heart);
}

TEST_F(Arena, NumberKeysRespectLocksAndThePause) {
    Enter(R"("userExp": 900)");
    // The checks below need this experience to open the first skill and leave the fourth locked.
    ASSERT_TRUE(!IsShown("Lock1") && IsShown("Lock4"));
    const auto used = [&](const char* button) { return world().Need(button)->Need<SkillUse>().is_useskill == 1; };
    // Key 4 is pressed while its skill is locked and key 1 while the game is paused. The check
    // comes after resuming, so a press that was merely put off would show as well.
    Play("key 4\ntap BtnPause\nkey 1\ntap BtnResume");
    EXPECT_FALSE(used("BtnSkill4") || used("BtnSkill1"));
    Play("key 1");
    EXPECT_TRUE(used("BtnSkill1"));
    // The used mark clears by itself within this time.
    Play("wait 2.1");
    EXPECT_FALSE(used("BtnSkill1"));
}

TEST_F(Arena, AGodWithoutItsModelStillCastsAndItsCompanionFliesWithTheCharacter) {
    Enter();
    // The case depends on this god having no model, so it is checked before the cast.
    ASSERT_FALSE(Data().LoadGods[10].GodObejct);
    const DestroyMonsterTime& monster = Monster(9000, {7, -1, 0});
    Stage().skillGodAction(10);
    Play("wait 6");
    EXPECT_NEAR(world().Need("Skill10(Clone)")->Position().y, Steering::kFlightHeight, 0.01);
    EXPECT_LT(monster.monsterEnergy, 9000);
}

TEST_F(Arena, TheBoostersRingHoversJustAboveTheCharacter) {
    Enter();
    Stage().boosterGage = 100;
    Stage().useBooster();
    Play("wait 0.1");
    EXPECT_NEAR(world().Find<LagerFollowPlayer>()->object().Position().y, Steering::kFlightHeight + 1, 0.01);
}

TEST_F(Arena, TheBearsStrikesHurtMoreForTheirLengthAndItsTrailComesThird) {
    Enter();
    const engine::Handle<Object> bear = Place("monsters/Bear", {4, -1, 0});
    // A swipe of 1 s at once, a pause of 2 s, a stomp of 3 s, a pause, and then the trail.
    std::vector<int> felt;
    // The samples fall at 0.5, 2, 4.5 and 7 s: in the swipe (0 to 1), the first pause (1 to 3),
    // the stomp (3 to 6) and the second pause (6 to 8).
    for (const char* wait : {"wait 0.5", "wait 1.5", "wait 2.5", "wait 2.5"}) {
        Play(wait);
        felt.push_back(bear->Need<DestroyMonsterTime>().monsterDamage);
    }
    // The damage during a pause is taken as measured, so this only asks that both pauses agree;
    // the next check sets it below the strikes.
    EXPECT_THAT(felt, testing::ElementsAre(20, felt[1], 40, felt[1]));
    EXPECT_LT(felt[1], 20);
    EXPECT_FALSE(IsShown("Wisp(Clone)"));
    // By those lengths the trail is due at 8 s, one second from here.
    Play("until Wisp(Clone) 2");
}

TEST_F(Arena, TheWormOpensWithItsPoolAndKeepsWithinTheEnragedPattern) {
    Enter();
    auto& worm = Place("monsters/Worm", {9, -1, 0})->Need<BossAIWorm>();
    Play("until Pool(Clone) 1.5");
    // Index and health are changed together, so the worm enters its next choice with an index too
    // high for the enraged pattern. It has to come back within range, which gives 7 at the slam.
    worm.currentPatternIndex = 22;
    worm.object().Need<DestroyMonsterTime>().monsterEnergy = 5000;
    Play("until Slam(Clone) 10");
    EXPECT_EQ(worm.currentPatternIndex, 7);
    // The worm was placed 9 units to the side, so it must have closed in before slamming.
    EXPECT_LT(engine::Distance(worm.object().Position(), Stage().player->Position()), 2.5f);
}

TEST_F(Arena, ABlockThatDoesNotLoopComesHomeAfterItsPause) {
    Enter();
    // The moving part is a child of the prefab, which is why its local position is compared with
    // the two end points.
    auto& block = Place("level/Block", {0, -1, 5})->Child("Marshmallow")->Need<MoveBlock>();
    block.loop = false;
    block.speed = 6;
    block.delayCycle = 2;
    Play("wait 2.5");
    // The comparison is exact: the block has to land on its end point and not merely near it.
    EXPECT_EQ(block.object().LocalPosition(), block.endPosition);
    Play("wait 5");
    EXPECT_EQ(block.object().LocalPosition(), block.startPosition);
}

TEST_F(Arena, ACubeThatFallsIntoTheSeaIsGoneAndOneOnTheFloorStays) {
    Enter();
    const int score = Stage().getScore();
    const auto drop = [&](Vec3 where) {
        Object* cube = world().Instantiate({world().resources(), "stage/items/Sugar"}, where + engine::kUp);
        // Clearing the velocity makes the cube fall straight down, so where it is dropped decides
        // its fate.
        cube->Need<engine::Rigidbody>().velocity = Vec3{0};
        return engine::Handle<Object>(cube);
    };
    const engine::Handle<Object> lost = drop(kCentre + Vec3{8, -1, 0});
    const engine::Handle<Object> kept = drop(world().Need("StartSpot")->Position());
    Play("wait 1");
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    // A cube also vanishes when it is collected, so the unchanged score proves that the lost one
    // was not.
    EXPECT_EQ(Stage().getScore(), score) << "the character took neither";
}

TEST_F(Arena, ATrapSprungAgainKeepsItsThornsToOnePace) {
    Enter();
    const MoveBlock& thorns = Place("level/Trap", {0, -1, 0})->Child("Thorns")->Need<MoveBlock>();
    Play("wait 0.1");
    // Stepping 8 units away and back springs the trap twice more while its first cycle is still
    // running.
    for (int again = 0; again < 2; ++again) {
        Stage().player->SetPosition(kCentre + Vec3{8, 0, 0});
        Play("wait 0.1");
        Stage().player->SetPosition(kCentre);
        Play("wait 0.1");
    }
    // Up at 3 a second, a pause of 1.6 s, and down again: a cycle takes 2.67 s.
    Play("wait 5");
    // About 5.5 s have passed since the trap was first sprung. Two cycles take 5.34 s, so the
    // third has just begun and the thorns are still below their top.
    EXPECT_EQ(thorns.cyclecount, 2);
    EXPECT_LT(thorns.object().LocalPosition().y, thorns.endPosition.y);
}

TEST_F(Arena, TheStickPointsTheWayOnTheScreen) {
    Enter();
    // Each point lies 100 from where the finger went down, and a quarter turn of the push turns
    // the character by 90 degrees.
    const std::pair<const char*, float> pushes[] = {
        {"500 1100", 135}, {"600 1000", 225}, {"500 900", 315}, {"400 1000", 45}};
    Play("touch down 500 1000");
    for (const auto& [point, yaw] : pushes) {
        Play(std::string("touch move ") + point);
        EXPECT_NEAR(Steering::YawOf(*Stage().player), yaw, 0.01);
    }
    // The last number is the finger: a second one goes down and up while the first still holds the
    // stick.
    Play("touch down 900 1400 1\ntouch up 900 1400 1");
    EXPECT_EQ(character().Speed, 4.5f) << "a stray finger does not let go of the stick";
    Play("touch up 400 1000");
    EXPECT_EQ(character().Speed, 0.5f);
}

TEST_F(journey, live_objects_level_off) {
    LaunchInWorld(
        R"({"tutorial": 27, "userExp": 99999, "petInven": [{"no": 0, "equip": true}, {"no": 1, "equip": true}]})");
    EnterStage();
    // The run below lasts about 14 minutes, or 840 s, which stays below this figure.
    Stage().m_TotalSeconds = 900;
    std::vector<size_t> mostByMinute(14);
    for (size_t& most : mostByMinute) {
        for (int second = 0; second < 60; second += 2) {
            // Life is topped up every round so that the character lives through the whole run.
            Stage().plusLife(1000);
            for (const char* command : {"key 1", "key 2", "key 3", "key 4", "tap BtnGod0(Clone)", "wait 1.9"})
                driver->Execute(command);
            // Back to the start, before the character drifts anywhere.
            Stage().player->SetPosition(world().Need("StartSpot")->Position());
            most = std::max(most, world().ObjectCount());
        }
    }
    // The last minute's peak is held against the second minute's, since the first is still filling
    // the stage. Objects that were never removed would push the later peaks past the margin of 60.
    EXPECT_LT(mostByMinute.back(), mostByMinute[1] + 60);
}

}  // namespace
