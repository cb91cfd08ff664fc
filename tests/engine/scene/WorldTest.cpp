/*
 * Runs small scenes in a test world and checks lifecycle calls, copies of templates, scene
 * changes, parenting and routines. Tracer writes its calls into the shared string trace, which a
 * test compares after letting frames pass. Plain does nothing itself and gives routines an owner.
 * Frames and Wait move the world on, so a test sets up, advances and then checks.
 */
#include <gmock/gmock.h>

#include "engine/scene/Fields.h"
#include "tests/engine/TestWorld.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Shared by the tracers of all tests and not reset between them, so a test has to empty it before
// its first check.
std::string trace;
std::string TakeTrace() { return std::exchange(trace, ""); }

class Tracer : public Component {
public:
    void Add(int amount) { total += amount; }

    Handle<Object> other;
    Event onPress;
    int total = 0;

private:
    void Note(const char* call) const { trace += object().name() + '.' + call + ' '; }
    // The plus sign shows that the reference was already filled in and its object already in the
    // world when OnCreate ran.
    void OnCreate() override { Note(other && world().Find(other->name()) ? "create+" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
ENGINE_COMPONENT(Tracer, other, onPress, total);
ENGINE_HANDLERS(Tracer, Add);

class Plain : public Component {};
ENGINE_COMPONENT(Plain);

// Counts once before the first wait, so with an interval of 1 the count after two seconds is 3. It
// keeps only a reference to count, which has to outlive the routine's last step.
Routine Count(int& count, float interval) {
    for (;;) {
        ++count;
        co_await Seconds{interval};
    }
}

using Scenes = WorldTest;
using Routines = WorldTest;

TEST_F(Scenes, LifecycleCallsComeInOrder) {
    TakeTrace();
    LoadScene("One", R"([{"name":"a","Tracer":{"other":"b"}}, {"name":"b","Tracer":{"enabled":false}},
                         {"name":"c","active":false,"Tracer":{}}])");
    // The disabled component of b is created but neither enabled nor started, and the inactive c
    // gets no call at all. The start of a waits until b has been created.
    EXPECT_EQ(TakeTrace(), "a.create+ a.enable b.create a.start a.frame a.late ");
    Frames(1);
    EXPECT_EQ(TakeTrace(), "a.step a.frame a.late ");

    const Handle<Object> a = world.Find("a");
    a->SetActive(false);
    EXPECT_FALSE(world.Find("a"));
    a->SetActive(true);
    a->Destroy();
    // Destroy takes effect at the end of the frame. Until then the handle holds, and a still gets
    // its step, frame and late calls.
    EXPECT_TRUE(a);
    Frames(1);
    EXPECT_EQ(TakeTrace(), "a.disable a.enable a.step a.frame a.late a.disable a.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(Scenes, ReferencesAndHandlersOfACopyPointIntoTheCopy) {
    const Prefab row = WriteTemplate("Row", R"j({"name":"Row","Tracer":{"other":"icon"},"children":[
        {"name":"icon","active":false,"Tracer":{"onPress":["Row:Tracer.Add(5)", "Tracer.Add"]}}]})j");
    Object* first = world.Instantiate(row);
    Object* second = world.Instantiate(row);
    EXPECT_EQ(second->name(), "Row(Clone)");
    EXPECT_EQ(second->Get<Tracer>()->other.Get(), second->Child("icon"));

    // The first handler names Row and fixes the amount at 5. The second stays on icon and takes
    // the 2 passed in here.
    second->Child("icon")->Get<Tracer>()->onPress.Invoke(2);
    EXPECT_EQ(first->Get<Tracer>()->total, 0);
    EXPECT_EQ(second->Get<Tracer>()->total, 5);
    EXPECT_EQ(second->Child("icon")->Get<Tracer>()->total, 2);
}

TEST_F(Scenes, OnlyKeptObjectsOutliveTheirScene) {
    LoadScene("One", R"([{"name":"kept"}, {"name":"left"}])");
    world.Find("kept")->KeepAcrossScenes();
    content.Write("scenes/Two.json", R"([{"name":"new"}])");
    const auto load = world.LoadSceneInBackground("Two");
    load->allowActivation = false;
    while (load->progress < 0.9f) Frames(1);
    Frames(5);
    EXPECT_EQ(world.sceneName(), "One");

    load->allowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_TRUE(world.Find("kept") && world.Find("new") && !world.Find("left"));
}

TEST_F(Scenes, ABrokenSceneIsRefusedByNameAndTheOldOneGoesOn) {
    LoadScene("Good", R"([{"name":"a"}])");
    // In turn: cut-off JSON, an unknown component, a value of the wrong type, a reference to
    // nobody and a handler that does not exist.
    const char* broken[] = {"[{", R"([{"name":"x","Nothing":{}}])", R"([{"name":"x","Tracer":{"total":"many"}}])",
                            R"([{"name":"x","Tracer":{"other":"nobody"}}])",
                            R"([{"name":"x","Tracer":{"onPress":"Tracer.Missing"}}])"};
    int number = 0;
    for (const char* json : broken) {
        const std::string name = "Bad" + std::to_string(++number);
        LoadScene(name, json);
        EXPECT_THAT(TakeWarnings(), HasSubstr("scenes/" + name + ".json"));
    }
    world.LoadScene("Unknown");
    Frames(1);
    EXPECT_THAT(TakeWarnings(), HasSubstr("Unknown"));
    EXPECT_EQ(world.sceneName(), "Good");
    // Nothing built from a refused scene may stay behind next to the one object of Good.
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(Scenes, ReparentingKeepsTheWorldPose) {
    Object* level = Make(R"({"name":"level","rotation":[90,0,0],"scale":2,"position":[1,2,3]})");
    Object* hero = Make(R"({"name":"hero","position":[0,56,0]})");
    hero->SetParent(level);
    EXPECT_TRUE(Near(hero->Position(), {0, 56, 0}));
    // Under a parent of scale 2 the hero's local scale has to become 0.5.
    EXPECT_TRUE(Near(hero->WorldScale(), Vec3{1}));
    level->Translate({1, 0, 0});
    EXPECT_TRUE(Near(hero->Position(), {1, 56, 0}));
}

TEST_F(Routines, EndWithTheObjectButNotWithTheComponent) {
    Plain& owner = world.CreateObject("o")->Add<Plain>();
    int count = 0, calls = 0;
    owner.Run(Count(count, 1));
    owner.CallEvery(1, 1, [&] { ++calls; });
    EXPECT_EQ(count, 1);
    owner.SetEnabled(false);
    Wait(2);
    EXPECT_EQ(count, 3);

    owner.object().SetActive(false);
    owner.object().SetActive(true);
    Wait(2);
    // Deactivating the object ended the routine for good, while the CallEvery timer went on from 2
    // calls to 4.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(calls, 4);
}

TEST_F(Routines, GameTimeStandsStillInAPauseAndRealTimeDoesNot) {
    Plain& owner = world.CreateObject("o")->Add<Plain>();
    int count = 0;
    bool woke = false;
    const auto answer = []() -> Task<bool> {
        co_await RealSeconds{1};
        co_return true;
    };
    const auto sleeper = [&]() -> Routine { woke = co_await answer(); };
    owner.Run(Count(count, 0.5f));
    owner.Run(sleeper());
    world.time().scale = 0;
    Wait(1);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(woke);
}

TEST_F(Routines, MayDestroyOrDeactivateTheirOwnObject) {
    for (const bool destroy : {true, false}) {
        Plain& owner = world.CreateObject("o")->Add<Plain>();
        int reached = 0;
        // The captures live in the lambda and not in the coroutine, so the lambda needs a name
        // that lasts as long as the routine runs.
        const auto routine = [&]() -> Routine {
            co_await NextFrame{};
            destroy ? owner.object().Destroy() : owner.object().SetActive(false);
            // Still reached, because a routine whose object goes away runs on to its next co_await
            // and ends there.
            reached = 1;
            co_await NextFrame{};
            reached = 2;
        };
        owner.Run(routine());
        Frames(3);
        EXPECT_EQ(reached, 1);
    }
}

TEST_F(Routines, FollowingAnEmptyHandleIsAWarning) {
    const auto routine = []() -> Routine {
        co_await NextFrame{};
        Handle<Object>()->SetActive(true);
    };
    world.CreateObject("careless")->Add<Plain>().Run(routine());
    Frames(1);
    EXPECT_THAT(TakeWarnings(), HasSubstr("careless"));
}

}  // namespace
}  // namespace engine
