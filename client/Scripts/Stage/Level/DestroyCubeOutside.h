#pragma once

#include "engine/scene/Component.h"

// Destroys the cubes that collide with it.
class DestroyCubeOutside : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
