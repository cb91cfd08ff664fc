/*
 * Answers the player's entry into a trigger, then destroys the trigger. ProcessTween plays,
 * restarts or kills the listed tweens according to type; after that, situation selects further
 * effects on the stage and its sound. Both boss entrances go through BeginBossFight and differ
 * only in the feedback number they pass.
 */
#include "client/Scripts/Stage/Level/TweenControll.h"

#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "client/Scripts/Util/DebugU.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(TweenControll, tweenIds, type, situation);
ENGINE_HANDLERS(TweenControll, ProcessTween);

namespace {

constexpr int kFirstBossFeedback = 1, kDoorFeedback = 2, kSecondBossFeedback = 3;
constexpr float kBossFeedbackDelay = 1, kBossMusicDecibels = 10;

void BeginBossFight(int feedback) {
    Stage().bossSpawn = true;
    Stage().FeedbacksAction(feedback, kBossFeedbackDelay);
    AudioManager::Instance->PlayBGMSound(Stage().BGM_BossMode, 1, kBossMusicDecibels);
}

}  // namespace

void TweenControll::ProcessTween() {
    switch (type) {
        case 0: return PlayAllTweens();
        case 1: return RestartAllTweens();
        case 2: return StopAllTweens();
        // A wrong type is only logged: the situation is still handled and the trigger is still
        // used up.
        default: DebugU::Log("Invalid type value: " + std::to_string(type));
    }
}

void TweenControll::PlayAllTweens() {
    for (const std::string& id : tweenIds) world().Get<Tweens>().Play(id);
}

void TweenControll::RestartAllTweens() {
    for (const std::string& id : tweenIds) world().Get<Tweens>().Restart(id);
}

void TweenControll::StopAllTweens() {
    for (const std::string& id : tweenIds) world().Get<Tweens>().Kill(id);
}

void TweenControll::OnTriggerEnter(Object& other) {
    // A trigger already marked for destruction may be entered again before it is gone; this test
    // keeps a boss fight from beginning twice.
    if (other.tag() != Tags::kPlayer || object().IsDoomed()) return;
    ProcessTween();
    // The text must match exactly; with anything else the trigger only does its tween work.
    if (situation == "BossEnter") BeginBossFight(kFirstBossFeedback);
    if (situation == "BossEnter2") BeginBossFight(kSecondBossFeedback);
    if (situation == "DoorOpen") {
        Stage().FeedbacksAction(kDoorFeedback, 0);
        AudioManager::Instance->PlaySound(AudioManager::Instance->SFX_DoorOpen, object().Position(), 0.5f);
    }
    object().Destroy();
}
