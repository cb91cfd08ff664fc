#pragma once

#include "client/Scripts/Stage/Player/PlayerWatcher.h"

// The small components that keep something on the character.

// The camera's rig, which looks down on the character along the diagonal.
class CameraMoveCastChracter : public PlayerWatcher {
    void OnLateFrame() override;
};

// The trail behind the character.
class BoosterSmoke : public PlayerWatcher {
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};

// Hovers above the character, spinning about the vertical.
class LagerFollowPlayer : public PlayerWatcher {
public:
    float rotationSpeed = 30;

private:
    void OnStart() override;
    void OnFrame() override;
};

// Sits on the character, a little to its own left.
class EffectOnPlayerAround : public PlayerWatcher {
    void OnStart() override { OnFrame(); }
    void OnFrame() override;
};
