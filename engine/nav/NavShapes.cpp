/*
 * Signs a shape up with the world's Navigation when enabled; Navigation itself drops shapes no
 * longer live.
 */
#include "engine/nav/NavShapes.h"

#include "engine/nav/Navigation.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(NavSurface, radius, sides);
ENGINE_COMPONENT(NavObstacle, radius, sides);

void NavShape::OnEnable() { world().Get<Navigation>().Add(*this); }

}  // namespace engine
