#pragma once

#include "engine/scene/Component.h"

// The swell and return of a pressed button or a changed counter. Between bounces it holds the scale it started with.
class AnimBounce : public engine::Component {
public:
    float time = 0;
    float _size = 5;           // Growth per second.
    float _upSizeTime = 0.1f;  // Seconds up, and as many down.
    engine::Vec3 curScale{1};

    void resetAnim() { time = 0; }

private:
    void OnStart() override;
    void OnFrame() override;
};
