#pragma once

#include "client/Scripts/Lib/DelayedButton.h"

// A button that opens the game's page in the store of the player's platform.
class UrlLink : public DelayedButton {
public:
    UrlLink() : DelayedButton(Sound::Own) {}

private:
    void Act() override;
};
