/*
 * Moves, turns and marks objects for the rest of the stage code. The plain functions do one step
 * per call and leave the timing to the caller. The two routines keep their own loop: MoveMissile
 * steps once a frame until it arrives, and GenerateFootprints repeats at an interval.
 */
#include "client/Scripts/Stage/Steering.h"

#include "client/Scripts/Stage/gameManager.h"
#include "client/Scripts/Util/DebugU.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace Steering {

// 54 while there is a stage controller, and 0 otherwise.
float BaseHeight() { return gameManager::instance ? kFlightHeight - 2 : 0; }

void StepTowards(Object& object, Vec3 target, float step) {
    object.Translate(MoveTowards(object.Position(), target, step) - object.Position());
}

void TurnTowards(Object& object, Vec3 target, float fraction) {
    const Vec3 level = AtHeight(Normalized(target - object.Position()), 0);
    // The direction had length 1 before its height was dropped, so what is left shrinks as it
    // nears the vertical. 0.1 is about 6 degrees from it, too little to give a steady yaw.
    if (Length(level) > 0.1f) object.SetRotation(Slerp(object.Rotation(), LookRotation(level), fraction));
}

Routine MoveMissile(Handle<Object> shot, Vec3 target, float speed) {
    constexpr float kArrived = 0.1f;
    // The handle is tested again after each wait, since something else may have destroyed the shot
    // in between.
    while (shot && Distance(shot->Position(), target) > kArrived) {
        StepTowards(*shot, target, speed * shot->world().time().delta);
        DebugU::Log("Missile position: ", shot->Position(), " Target distance: ", Distance(shot->Position(), target));
        co_await NextFrame{};
    }
    if (shot) shot->Destroy();
}

Routine GenerateFootprints(Handle<Object> walker, Prefab effect, float interval) {
    for (;;) {
        // Without an effect the routine keeps waiting and leaves nothing.
        if (effect) walker->world().Instantiate(effect, walker->Position(), Euler(-90, 0, 0));
        co_await Seconds{interval};
    }
}

Object* PlaceEffect(World& world, const Prefab& effect, Vec3 position, Vec3 scale, Quat rotation) {
    if (!effect) return nullptr;
    Object* copy = world.Instantiate(effect, position, rotation);
    copy->SetLocalScale(scale);
    return copy;
}

Object* PickNear(World& world, Vec3 centre, float radius, LayerMask layers) {
    const std::vector<Object*> found = world.Get<Physics>().OverlapSphere(centre, radius, layers);
    // The empty case is split off first, because there is no index to draw from an empty list.
    return found.empty() ? nullptr : found[world.random().Index(found.size())];
}

}  // namespace Steering
