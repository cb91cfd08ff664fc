#pragma once

#include "engine/scene/Component.h"

// Loads the scene "PlayGame" while the pointer is held on an object named "Candy".
class StartPlayAction : public engine::Component {
    void OnFrame() override;
};
