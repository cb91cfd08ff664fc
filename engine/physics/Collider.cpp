/*
 * Puts a collider into the world's Physics when it is enabled and takes it out when it is
 * disabled; the shape types inherit both.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Collider, isTrigger, center, hits);
ENGINE_SUBCOMPONENT(SphereCollider, Collider, radius);
ENGINE_SUBCOMPONENT(BoxCollider, Collider, size);
ENGINE_SUBCOMPONENT(CapsuleCollider, Collider, radius, height);

void Collider::OnEnable() { world().Get<Physics>().Add(*this); }
void Collider::OnDisable() { world().Get<Physics>().Remove(*this); }

}  // namespace engine
