#pragma once

#include <vector>

#include "engine/core/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Camera;
class FeedbackSet;
struct AnimatorController;
}  // namespace engine

// The entrance to the world: the hero walks to the launch pad, twirls and soars away while the camera follows, and the
// lobby appears. Each time the screen is shown again, everything stands where it began.
class TravelManager : public engine::Component {
public:
    engine::Handle<engine::Object> Player, targetPositionWorld, InGameView;
    engine::Handle<engine::Camera> MainCamera;
    engine::Asset<engine::AnimatorController> lobbyAnimator;
    // Units a second.
    float moveSpeed = 2;
    float rotationSpeed = 5;
    engine::Handle<engine::FeedbackSet> LandingFeedbacks;

    void BtnWorldEnterance();

private:
    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation;
    };

    void OnCreate() override;
    void OnEnable() override;
    engine::Routine Enter();
    engine::Routine Walk();
    engine::Routine MoveCamera(Pose end, bool lands);
    engine::Routine Glide(engine::Handle<engine::Object> object, Pose start, Pose end, float seconds);
    engine::Routine Soar();

    engine::Handle<engine::Animator> playerAnimator;
    std::vector<std::pair<engine::Handle<engine::Object>, Pose>> startPoses;
};
