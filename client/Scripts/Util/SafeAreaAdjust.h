#pragma once

#include "engine/scene/Component.h"

// Keeps an element that stretches over the screen clear of notches and rounded corners.
class SafeAreaAdjust : public engine::Component {
public:
    float expandMargin = 0.03f;  // How far it may reach into them, as a fraction of the screen.

private:
    void OnStart() override;
};
