#pragma once

#include "client/Scripts/Lib/DelayedButton.h"

// A button that switches to another view group of the scene.
class LoadViewGroup : public DelayedButton {
public:
    LoadViewGroup() : DelayedButton(Sound::Click) {}

    int viewGroupNum = 0;
    bool serverCheck = false;
    int IsBtnOnPopup = 0;  // 1 closes the button's parent, except behind a server check.

private:
    engine::Task<bool> Wait() override { return serverCheck ? WaitForServer() : DelayedButton::Wait(); }
    void Act() override;
};
