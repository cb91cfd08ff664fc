#pragma once

#include "engine/scene/Component.h"

// A slow swell that drops back and begins again. It counts frames, so it goes on while the game is paused.
class BounceAnimation : public engine::Component {
public:
    float time = 0;
    float _size = 1.8f;
    engine::Vec3 curScale{1};

private:
    void OnStart() override;
    void OnFrame() override;
};
