/*
 * Asks for sign-in through a dialog and opens the leaderboard from a template.
 */
#include "engine/services/SocialService.h"

#include "engine/scene/Template.h"
#include "engine/services/StandInDialog.h"

namespace engine {

Task<bool> SocialService::SignIn() {
    const std::string choice = co_await StandInDialog::Ask(world_, "SocialSignIn");
    // Any answer but "accept" also ends an earlier sign-in.
    signedIn_ = choice == "accept";
    co_return signedIn_;
}

void SocialService::ShowLeaderboard() { world_.Instantiate(Prefab(world_.resources(), "services/Leaderboard")); }

}  // namespace engine
