#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

// Walks its object over the navigation mesh, around obstacles and out of the way of other agents, facing where it goes.
class NavAgent : public Component {
public:
    float speed = 2;
    float radius = 0.5f;
    // Degrees a second.
    float angularSpeed = 240;
    // A stopped agent keeps its destination.
    bool isStopped = false;

    void SetDestination(Vec3 point) { destination_ = point; }
    void ResetPath() { destination_.reset(); }

private:
    friend class Navigation;

    void OnEnable() override;

    std::optional<Vec3> destination_;
};

}  // namespace engine
