/*
 * Signs an agent up with the world's Navigation when enabled; signing up twice changes nothing.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/Navigation.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(NavAgent, speed, radius, angularSpeed);

void NavAgent::OnEnable() { world().Get<Navigation>().Add(*this); }

}  // namespace engine
