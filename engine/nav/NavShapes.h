#pragma once

#include "engine/scene/Component.h"

namespace engine {

// A regular polygon in its object's x-z plane that shapes the navigation mesh while it is live.
class NavShape : public Component {
public:
    // To a corner; the first lies along +x.
    float radius = 1;
    int sides = 6;

private:
    void OnEnable() override;
};

// Ground that agents can walk on. Surfaces that touch or overlap are one piece of ground.
class NavSurface : public NavShape {};

// Cuts its outline out of the surfaces at its height.
class NavObstacle : public NavShape {};

}  // namespace engine
