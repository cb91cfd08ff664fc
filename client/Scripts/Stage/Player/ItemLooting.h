#pragma once

#include "client/Scripts/Stage/Player/PlayerWatcher.h"

// An item that flies to the character once that has come near.
class ItemLooting : public PlayerWatcher {
public:
    float attractSpeed = 10, attractDistance = 4;

private:
    void OnFrame() override;

    bool isAttracting = false;
};
