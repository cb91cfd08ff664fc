/*
 * Checks which clip an Animator plays and when the clip's events reach a component on the same
 * object. The fixture writes a small model and a controller as sources, builds them, and the tests
 * then step time and count the shots. One test steers through the controller's states, the other
 * plays clips without any controller.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/Fields.h"
#include "tests/tools/ModelWorld.h"

namespace engine {
namespace {

class Gunner : public Component {
public:
    void Fire() { ++shots; }

    int shots = 0;
};
// The registrations let the JSON below name the component, and let a clip's event call Fire by
// name.
ENGINE_COMPONENT(Gunner);
ENGINE_HANDLERS(Gunner, Fire);

class Animating : public ModelWorld {
protected:
    Animating() {
        sources.Write("models/imp.yaml", R"(
shapes: [{ball: 1, joint: Body}]
clips:
  Idle: {Body: {bob: [0, .1, 0]}}
  Walk: {Body: {bob: [0, .2, 0]}, events: {Fire: 0.5}}
  Cheer: {length: .5, loop: false, Body: {bob: [0, .3, 0]}, events: {Fire: 0}})");
        sources.Write("animators/imp.yaml", R"(
states: {Idle: {}, Run: {clip: Walk, speed: 2}, Cheer: {then: Idle}}
transitions:
  - {to: Cheer, trigger: Cheer}
  - {from: Idle, to: Run, when: {isRun: true}}
  - {from: Run, to: Idle, when: {isRun: false}})");
        Build();
    }
};

TEST_F(Animating, BoolsAndTriggersSteerTheStatesAndEventsFireOncePerRound) {
    Object* imp =
        Make(R"({"name": "It", "ModelRenderer": {"model": "imp"}, "Animator": {"controller": "imp"}, "Gunner": {}})");
    auto& animator = imp->Need<Animator>();
    animator.SetBool("isRun", true);
    Wait(2);
    EXPECT_EQ(animator.Playing(), "Run");
    // One Fire per round: Walk runs at double speed, so a round takes half a second and two
    // seconds hold four.
    EXPECT_EQ(imp->Need<Gunner>().shots, 4);

    animator.SetEnabled(false);
    Wait(2);
    EXPECT_EQ(imp->Need<Gunner>().shots, 4);

    animator.SetEnabled(true);
    // With isRun false, Idle does not lead back to Run once Cheer is over.
    animator.SetBool("isRun", false);
    animator.SetTrigger("Cheer");
    // Cheer lasts half a second and does not loop: it still plays at 0.4 and has given way to Idle
    // at 0.6. Its event at 0 adds the fifth shot.
    Wait(0.4f);
    EXPECT_EQ(animator.Playing(), "Cheer");
    Wait(0.2f);
    EXPECT_EQ(animator.Playing(), "Idle");
    EXPECT_EQ(imp->Need<Gunner>().shots, 5);
}

TEST_F(Animating, WithoutAControllerAClipPlaysOnceAndTheRestingOneComesBack) {
    auto& animator = Make(R"({"name": "It", "ModelRenderer": {"model": "imp"}, "Animator": {}})")->Need<Animator>();
    animator.Play("Cheer");
    Wait(0.4f);
    EXPECT_EQ(animator.Playing(), "Cheer");
    Wait(0.2f);
    EXPECT_EQ(animator.Playing(), "Idle");
    animator.Play("Fly");
    EXPECT_NE(TakeWarnings(), "");
}

}  // namespace
}  // namespace engine
