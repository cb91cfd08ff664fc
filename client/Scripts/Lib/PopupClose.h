#pragma once

#include "client/Scripts/Lib/DelayedButton.h"

// A button that hides a popup.
class PopupClose : public DelayedButton {
public:
    PopupClose() : DelayedButton(Sound::Click) {}

    engine::Handle<engine::Object> popup;

private:
    void Act() override;
};
