#pragma once

#include "engine/scene/Component.h"

// A collider of the character that reports a solid clear zone.
class CharacterPoint : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
