/*
 * Casts a ray from the camera through the pointer and returns the object hit, taking physics and
 * input from the camera's world.
 */
#include "client/Scripts/Lib/Picking.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

engine::Object* ObjectUnderPointer(const engine::Camera* camera, float reach) {
    if (!camera) return nullptr;
    engine::World& world = camera->world();
    const auto hit = world.Get<engine::Physics>().Raycast(camera->ScreenPointToRay(world.input().pointer()), reach);
    return hit ? hit->object : nullptr;
}
