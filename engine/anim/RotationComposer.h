#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Beside a VirtualCamera, moves the point that it aims at away from its target.
class RotationComposer : public Component {
public:
    // In the target's own axes.
    Vec3 targetOffset{0};
};

}  // namespace engine
