#pragma once

#include "engine/scene/Component.h"

// Sinks its object along its own up axis.
class MonsterSpawnUpDown : public engine::Component {
public:
    float Speed = 0;

private:
    void OnFrame() override;
};
