/*
 * Stays still until Initialize has given it a type, target and speed, then steps towards the
 * target each frame.
 */
#include "client/Scripts/Stage/Combat/MissileObjectMoving.h"

#include "client/Scripts/Stage/Steering.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(MissileObjectMoving);

namespace {

constexpr int kStraight = 1;
constexpr float kArrived = 0.1f;

}  // namespace

void MissileObjectMoving::Initialize(int type, engine::Vec3 target, float missileSpeed) {
    missileType = type;
    targetPosition = target;
    speed = missileSpeed;
    isInitialized = true;
}

void MissileObjectMoving::OnFrame() {
    if (!isInitialized) return;
    // The small tolerance spares an exact comparison of positions. A shot of another type ends
    // here too, in its first frame after Initialize.
    if (missileType != kStraight || engine::Distance(object().Position(), targetPosition) <= kArrived)
        return object().Destroy();
    Steering::StepTowards(object(), targetPosition, speed * DeltaTime());
}
