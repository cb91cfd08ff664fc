#pragma once

#include "client/Scripts/Stage/Player/PlayerWatcher.h"

// Hovers above the character, spinning about the vertical.
class LagerFollowPlayer : public PlayerWatcher {
public:
    float rotationSpeed = 30;

private:
    void OnStart() override;
    void OnFrame() override;
};
