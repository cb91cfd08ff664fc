#pragma once

#include <string>

#include "engine/scene/Component.h"

// The lock on a planet's stage spot, which is seen only while the stage cannot be played. Its parent is named "Stage"
// and the stage's number.
class StageEnable final : public engine::Component {
private:
    void OnStart() override;

    std::string stagenum;
};
