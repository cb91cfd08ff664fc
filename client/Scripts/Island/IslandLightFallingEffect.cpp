/*
 * Works out once, on creation, the point 20 units straight below the object, keeps it and logs it.
 */
#include "client/Scripts/Island/IslandLightFallingEffect.h"

#include "client/Scripts/Util/DebugU.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float kFallHeight = 20;

}  // namespace

ENGINE_COMPONENT(IslandLightFallingEffect, fallSpeed);

void IslandLightFallingEffect::OnCreate() {
    targetPosition = object().Position() - engine::kUp * kFallHeight;
    DebugU::Log(targetPosition);
}
