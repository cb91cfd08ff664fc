#pragma once

#include "engine/scene/Component.h"

// Keeps the object a little smaller on a screen as wide as a tablet's.
class TabletResize : public engine::Component {
public:
    float sizeper = 0;  // The screen's width over its height.

private:
    void OnStart() override;
    void OnFrame() override;
};
