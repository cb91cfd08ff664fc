#pragma once

#include "engine/scene/World.h"

// How the things of a stage move, turn and leave marks.
namespace Steering {

// The character flies at this world height over whichever face is up.
inline constexpr float kFlightHeight = 56;
// In a stage, the heights of what accompanies the character count from here.
float BaseHeight();

// The rotation that lays an effect on the face.
inline const engine::Quat kLyingFlat = engine::Euler(90, 0, 0);

inline engine::Vec3 AtHeight(engine::Vec3 point, float y) { return {point.x, y, point.z}; }
inline float YawOf(const engine::Object& object) { return engine::EulerAngles(object.Rotation()).y; }

// Goes straight at the target by at most `step`. Walls stop an object that has a body.
void StepTowards(engine::Object& object, engine::Vec3 target, float step);
// Turns about the vertical by that fraction of the way. A target almost straight above or below is ignored.
void TurnTowards(engine::Object& object, engine::Vec3 target, float fraction);

// Carries a shot to its target, and destroys it there.
engine::Routine MoveMissile(engine::Handle<engine::Object> shot, engine::Vec3 target, float speed);
// Leaves a copy of the effect behind, for as long as the routine runs.
engine::Routine GenerateFootprints(engine::Handle<engine::Object> walker, engine::Prefab effect, float interval);

// A copy of an optional effect, at this size. Null when there is no effect.
engine::Object* PlaceEffect(engine::World& world, const engine::Prefab& effect, engine::Vec3 position,
                            engine::Vec3 scale, engine::Quat rotation = engine::kNoRotation);

// The object of a collider chosen at random among those in the sphere, or null.
engine::Object* PickNear(engine::World& world, engine::Vec3 centre, float radius, engine::LayerMask layers);

}  // namespace Steering
