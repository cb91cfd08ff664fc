#pragma once

#include "engine/scene/Component.h"

// Destroys whatever collides with it.
class Destory : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
