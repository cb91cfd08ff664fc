#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/System.h"

namespace engine {

class World;

// The platform's player sign-in and leaderboard screen. This is a local stand-in, whose board has no players.
class SocialService final : public System {
public:
    explicit SocialService(World& world) : world_(world) {}

    bool IsSignedIn() const { return signedIn_; }
    // False when it was cancelled or failed.
    Task<bool> SignIn();
    void ShowLeaderboard();

private:
    World& world_;
    bool signedIn_ = false;
};

}  // namespace engine
