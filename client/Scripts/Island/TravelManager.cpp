/*
 * Plays the hero's way into the world as a chain of routines. OnCreate notes where the hero, the
 * view and the camera stand, and OnEnable puts them back and fetches the animator of the costume.
 * The button starts Enter, which waits for Walk and Soar but lets the glides of view and camera
 * run alongside. OnEnable must come before the button, because it sets playerAnimator.
 */
#include "client/Scripts/Island/TravelManager.h"

#include "client/Scripts/Lib/ViewManager.h"
#include "client/Scripts/Lobby/CostumePreview.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FeedbackSet.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

using engine::Handle;
using engine::Object;
using engine::Routine;
using engine::Vec3;

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kViewHeight = 23.3f, kViewSeconds = 2;
// The two framings: level with the hero, then up at the sky.
const Vec3 kCloseUpPosition{76.82f, 19.36f, 72.21f}, kCloseUpAngles{4.796f, -608.27f, 0};
const Vec3 kSkywardPosition{79.45f, 18.33f, 72.44f}, kSkywardAngles{-54.885f, -590.105f, -36.274f};
constexpr float kCameraSeconds = 1;
constexpr float kSoarHeight = 200, kSoarSeconds = 4, kLobbyAfterSeconds = 2;
constexpr int kLobbyGroup = 0;

}  // namespace

ENGINE_COMPONENT(TravelManager, Player, targetPositionWorld, InGameView, MainCamera, lobbyAnimator, moveSpeed,
                 rotationSpeed, LandingFeedbacks);
ENGINE_HANDLERS(TravelManager, BtnWorldEnterance);

void TravelManager::BtnWorldEnterance() {
    playerAnimator->SetBool("Idle", false);
    playerAnimator->SetBool("Walking", true);
    Run(Enter());
}

void TravelManager::OnCreate() {
    for (Object* moved : {&*Player, &*InGameView, &MainCamera->object()}) {
        startPoses.emplace_back(moved, Pose{moved->Position(), moved->Rotation()});
    }
}

void TravelManager::OnEnable() {
    for (const auto& [moved, pose] : startPoses) {
        moved->SetPosition(pose.position);
        moved->SetRotation(pose.rotation);
    }
    Object* wardrobe = Player->ChildAt(0);
    ShowWornCostume(wardrobe);
    // Fetched after ShowWornCostume, from the wardrobe's last child, so the wardrobe must not be
    // empty by then.
    playerAnimator = wardrobe->children().back()->GetInChildren<engine::Animator>();
    playerAnimator->SetController(lobbyAnimator);
}

// Counted in seconds from the hero's arrival, the view rises from 0 to 2, the camera glides to the
// close-up from 1 to 2 and to the sky from 2 to 3, and the hero soars from 2 to 6, with the change
// to the lobby at 4.
Routine TravelManager::Enter() {
    co_await Walk();
    playerAnimator->SetBool("Walking", false);
    playerAnimator->SetTrigger("Spin");
    playerAnimator->SetTrigger("Idle_InGame");
    // Starts the view at the camera's place but with the view's own rotation, so that the glide
    // changes nothing but the height.
    const Pose low{MainCamera->object().Position(), InGameView->Rotation()};
    Run(Glide(InGameView, low, {{low.position.x, kViewHeight, low.position.z}, low.rotation}, kViewSeconds));
    co_await engine::Seconds(kCameraSeconds);
    Run(MoveCamera({kCloseUpPosition, engine::Euler(kCloseUpAngles)}, true));
    // As long as the close-up glide itself; a shorter wait would leave two routines moving the
    // camera at once.
    co_await engine::Seconds(kCameraSeconds);
    Run(MoveCamera({kSkywardPosition, engine::Euler(kSkywardAngles)}, false));
    co_await Soar();
}

Routine TravelManager::Walk() {
    // MoveTowards does not pass its target, so a long frame can't carry the hero beyond it. Inside
    // the loop the distance is above 0.1, which keeps Normalized from getting a zero vector.
    while (engine::Distance(Player->Position(), targetPositionWorld->Position()) > kArrivalDistance) {
        const Vec3 from = Player->Position(), to = targetPositionWorld->Position();
        const engine::Quat facing = engine::LookRotation(engine::Normalized(to - from));
        // Turns by a share of what is left: at speed 5 and a frame of 0.02 seconds, a tenth each
        // time, so the turn slows towards its end.
        Player->SetRotation(engine::Slerp(Player->Rotation(), facing, rotationSpeed * DeltaTime()));
        Player->Need<engine::Rigidbody>().MovePosition(engine::MoveTowards(from, to, moveSpeed * DeltaTime()));
        co_await engine::NextFrame();
    }
}

Routine TravelManager::MoveCamera(Pose end, bool lands) {
    Object& camera = MainCamera->object();
    const Pose start{camera.Position(), camera.Rotation()};
    co_await Glide(&camera, start, end, kCameraSeconds);
    // Reached when the glide is over, so the feedback plays on arrival.
    if (lands && LandingFeedbacks) LandingFeedbacks->Play();
}

Routine TravelManager::Glide(Handle<Object> object, Pose start, Pose end, float seconds) {
    for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
        // Fast at first, then slowing: after half the time, three quarters of the way is done.
        const float done = engine::ApplyEase(engine::Ease::OutQuad, elapsed / seconds);
        object->SetPosition(engine::Lerp(start.position, end.position, done));
        object->SetRotation(engine::Slerp(start.rotation, end.rotation, done));
        co_await engine::NextFrame();
    }
    // The last round of the loop falls short of the end, so the end pose is set exactly. A
    // duration of 0 jumps straight here.
    object->SetPosition(end.position);
    object->SetRotation(end.rotation);
}

Routine TravelManager::Soar() {
    const Vec3 start = Player->Position();
    bool switched = false;
    for (float elapsed = 0; elapsed < kSoarSeconds; elapsed += DeltaTime()) {
        const float t = elapsed / kSoarSeconds;
        // Gentle at both ends: after a quarter of the time about 16 percent of the climb is done,
        // after half of it 50 percent. Only the height changes.
        Player->SetPosition(engine::Lerp(start, {start.x, kSoarHeight, start.z}, t * t * (3 - 2 * t)));
        // The exchange makes this true just once, though the loop goes on for the rest of the
        // climb.
        if (elapsed >= kLobbyAfterSeconds && !std::exchange(switched, true)) {
            world().Find<ViewManager>()->ViewGroupChange(kLobbyGroup);
        }
        co_await engine::NextFrame();
    }
}
