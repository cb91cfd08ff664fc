/*
 * Declares a button that shows a popup, with serverCheck choosing between WaitForServer and the
 * base class's own wait.
 */
#pragma once

#include "client/Scripts/Lib/DelayedButton.h"

// A button that shows a popup.
class PopupLoad : public DelayedButton {
public:
    PopupLoad() : DelayedButton(Sound::Click) {}

    bool serverCheck = false;
    engine::Handle<engine::Object> popup;

private:
    engine::Task<bool> Wait() override { return serverCheck ? WaitForServer() : DelayedButton::Wait(); }
    void Act() override;
};
