#pragma once

#include "client/Scripts/Lib/DelayedButton.h"

// A button that shows the platform's leaderboard, after signing the player in there if need be.
class Leaderboard : public DelayedButton {
public:
    Leaderboard() : DelayedButton(Sound::Own) {}

private:
    void Act() override { Run(Open()); }
    engine::Routine Open();
};
