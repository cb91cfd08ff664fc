/*
 * Turns one finger's movement into the character's yaw and speed. The pointer handlers only keep
 * joystickVec and place the two stick objects; OnFrame reads that vector and acts on the
 * character. finger_ ties the handlers together: it is set on press, checked on drag and release,
 * and cleared on release.
 */
#include "client/Scripts/Stage/Player/movementJoystick.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/Player/CharacterMove.h"
#include "client/Scripts/Stage/Steering.h"
#include "client/Scripts/Stage/gameManager.h"
#include "client/Scripts/Tutorial/TutorialManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_COMPONENT(movementJoystick, player, joystick, joystickBG);
ENGINE_HANDLERS(movementJoystick, PointerDown, Drag, PointerUp);

namespace {

// The camera looks along the diagonal, and the character flies along its negative right axis.
constexpr float kYawOfScreenUp = 135;

}  // namespace

void movementJoystick::OnCreate() {
    const auto& pad = joystickBG->Need<RectTransform>();
    // Counted from the anchor, so that the pad finds its place again after the window has changed shape.
    joystickOriginalPos = pad.AnchoredPosition();
    // The knob's farthest way from the touch point, a quarter of the pad's height: 200 gives 50.
    joystickRadius = pad.Size().y * 0.25f;
}

const PointerEvent& movementJoystick::LastEvent() const { return object().Need<PointerEvents>().last(); }

bool movementJoystick::TakesTouches() const {
    return world().input().FirstTouch() && !(TutorialManager::instance && TutorialManager::instance->isActiveTutorial);
}

void movementJoystick::PointerDown() {
    // A second finger is ignored until the first has been lifted.
    if (!TakesTouches() || finger_) return;
    finger_ = LastEvent().finger;
    joystickTouchPos = LastEvent().position;
    joystickBG->SetPosition({joystickTouchPos, 0});
    joystick->SetPosition({joystickTouchPos, 0});
}

void movementJoystick::Drag() {
    if (!TakesTouches() || finger_ != LastEvent().finger) return;
    const Vec2 offset = LastEvent().position - joystickTouchPos;
    // Only the direction counts for steering; how far the finger has gone changes just where the
    // knob is drawn.
    joystickVec = Normalized(offset);
    joystick->SetPosition({joystickTouchPos + joystickVec * std::min(Length(offset), joystickRadius), 0});
}

void movementJoystick::PointerUp() {
    // TakesTouches() is not asked here, so a finger lifted after a tutorial has begun still lets
    // go of the stick.
    if (finger_ != LastEvent().finger) return;
    finger_.reset();
    joystickVec = Vec2{0};
    joystickBG->Need<RectTransform>().SetAnchoredPosition(joystickOriginalPos);
    // The pad must be back in its place first, because the knob takes its position from it.
    joystick->SetPosition(joystickBG->Position());
}

void movementJoystick::OnFrame() {
    if (!player) return;
    auto& character = player->Need<CharacterMove>();
    // A dead character stops and keeps its rotation, even with the stick still pushed.
    if (Stage().life < 1) {
        character.Speed = 0;
        return;
    }
    const bool steering = joystickVec != Vec2{0};
    const float ownSpeed = steering ? DataManager::userSpeed + Data().addAbilitySpeed() : CharacterMove::kIdleSpeed;
    // The booster's speed replaces the character's own, whether the stick is pushed or not.
    character.Speed = Stage().isBoosterOn == 1 ? gameManager::kBoosterSpeed : ownSpeed;
    // With x as the first argument the angle counts clockwise from screen up: a push up gives 0 +
    // 135 = 135, a push right 90 + 135 = 225. Without a push the present yaw is kept.
    const float yaw =
        steering ? std::atan2(joystickVec.x, joystickVec.y) * kRadToDeg + kYawOfScreenUp : Steering::YawOf(*player);
    player->SetRotation(Euler(0, yaw, 0));
    if (auto* animator = player->ChildAt(0)->Get<Animator>()) animator->SetBool("Idle", true);
}
