#pragma once

#include "engine/scene/Component.h"

// On a cube: it goes a moment after it has met a wall.
class CubeDestroyOnOutBox : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
