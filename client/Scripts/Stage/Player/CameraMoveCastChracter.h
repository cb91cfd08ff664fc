#pragma once

#include "client/Scripts/Stage/Player/PlayerWatcher.h"

// The camera's rig, which looks down on the character along the diagonal.
class CameraMoveCastChracter : public PlayerWatcher {
private:
    void OnLateFrame() override;
};
