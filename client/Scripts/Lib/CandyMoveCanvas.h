#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/World.h"

// One reward icon on its way from the middle of the screen to its currency's counter. It is anchored to the canvas's
// top left corner.
class CandyMoveCanvas : public engine::Component {
public:
    int type = 0;  // The reward type.
    float timeOfTravel = 1;
    engine::Curve speedCurve;
    engine::Prefab effectPrefab;

    float currentTime = 0;
    float randx = 0, randy = 0;
    engine::Vec3 targetPosition{0};

private:
    void OnStart() override;
    void OnFrame() override;
};
