#pragma once

#include "client/Scripts/Stage/Player/PlayerWatcher.h"

// Sits on the character, a little to its own left.
class EffectOnPlayerAround : public PlayerWatcher {
private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};
