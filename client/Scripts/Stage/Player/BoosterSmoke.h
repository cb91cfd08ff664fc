#pragma once

#include "client/Scripts/Stage/Player/PlayerWatcher.h"

// The trail behind the character.
class BoosterSmoke : public PlayerWatcher {
private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};
