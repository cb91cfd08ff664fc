#pragma once

#include "engine/scene/Component.h"

// Tosses its body a random way when it is made, so that cubes placed on one spot spread out.
class Scatter : public engine::Component {
public:
    // The greatest speed along the face, and the speed upward.
    float speed = 0, lift = 0;

private:
    void OnCreate() override;
};
