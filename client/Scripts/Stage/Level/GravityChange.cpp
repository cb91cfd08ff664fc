/*
 * Switches off the body's built-in gravity at the start and applies a force on each physics step
 * instead.
 */
#include "client/Scripts/Stage/Level/GravityChange.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(GravityChange, customGravityDirection, gravityStrength);

void GravityChange::OnStart() {
    rb = &object().Need<engine::Rigidbody>();
    rb->useGravity = false;
}

void GravityChange::OnPhysicsStep() {
    // The factor of mass makes heavy and light bodies fall alike, and normalizing leaves
    // gravityStrength alone to set the pull.
    rb->AddForce(engine::Normalized(customGravityDirection) * (gravityStrength * rb->mass));
}
