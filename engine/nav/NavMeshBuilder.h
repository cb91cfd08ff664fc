#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class dtNavMesh;

namespace engine {

// A convex polygon in the world.
using NavOutline = std::vector<Vec3>;

// The ground that the surfaces cover and the obstacles leave, less a margin along its edges. Null when there is none.
std::shared_ptr<dtNavMesh> BuildNavMesh(const std::vector<NavOutline>& surfaces,
                                        const std::vector<NavOutline>& obstacles);

}  // namespace engine
