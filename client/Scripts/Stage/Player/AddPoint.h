#pragma once

#include "client/Scripts/Stage/Player/PlayerWatcher.h"

// A score popup that drifts away from the character and fades.
class AddPoint : public PlayerWatcher {
public:
    float _fadeTime = 1;

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Vec3 dir{0};
    float time = 0;
};
