/*
 * Opens the leaderboard at once for a signed-in player; otherwise waits for a sign-in and does
 * nothing if that fails.
 */
#include "client/Scripts/Lib/Leaderboard.h"

#include "engine/scene/Fields.h"
#include "engine/services/SocialService.h"

ENGINE_SUBCOMPONENT(Leaderboard, DelayedButton);

engine::Routine Leaderboard::Open() {
    engine::SocialService& social = world().Get<engine::SocialService>();
    bool signedIn = social.IsSignedIn();
    if (!signedIn) signedIn = co_await social.SignIn();
    if (signedIn) social.ShowLeaderboard();
}
