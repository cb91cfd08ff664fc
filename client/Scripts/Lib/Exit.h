#pragma once

#include "client/Scripts/Lib/DelayedButton.h"

// The button that quits the game.
class Exit : public DelayedButton {
public:
    Exit() : DelayedButton(Sound::Own) {}

private:
    void Act() override;
};
