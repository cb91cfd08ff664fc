/*
 * Finds the object's Rigidbody once, at the start, and adds the force at each physics step.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(ConstantForce, force);

void ConstantForce::OnStart() { body_ = &object().Need<Rigidbody>(); }

void ConstantForce::OnPhysicsStep() { body_->AddForce(force); }

}  // namespace engine
