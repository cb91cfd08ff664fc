/*
 * Names the fields that Rigidbody gives the component macro and turns a target position into a
 * relative move.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody, isKinematic, useGravity, freezeRotation, freezeHeight, mass, drag, bounciness, friction,
                 velocity);

void Rigidbody::MovePosition(Vec3 position) { object().Translate(position - object().Position()); }

}  // namespace engine
