#include "engine/physics/Rigidbody.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody, isKinematic, useGravity, freezeRotation, freezeHeight, mass, drag, bounciness, friction,
                 velocity);
ENGINE_COMPONENT(ConstantForce, force, relativeForce);

void Rigidbody::MovePosition(Vec3 position) { object().Translate(position - object().Position()); }

void ConstantForce::OnStart() { body_ = &object().Need<Rigidbody>(); }

void ConstantForce::OnPhysicsStep() { body_->AddForce(force + object().Rotation() * relativeForce); }

}  // namespace engine
