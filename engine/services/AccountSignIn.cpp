/*
 * Signs a player in through a dialog and remembers the user until SignOut(), so that later calls
 * return the same user without asking.
 */
#include "engine/services/AccountSignIn.h"

#include "engine/services/StandInDialog.h"

namespace engine {

Task<SignInResult> AccountSignIn::SignIn() {
    SignInResult result;
    if (!user_) {
        const std::string choice = co_await StandInDialog::Ask(world_, "AccountSignIn");
        if (choice == "cancel") {
            result.failure = SignInResult::Failure::SignIn;
        } else if (choice == "fail") {
            result.failure = SignInResult::Failure::Other;
        } else if (!choice.empty()) {
            user_.emplace().id = "stand-in-" + choice;
            if (configuration_.requestEmail) user_->email = choice + "@example.invalid";
        }
    }
    result.user = user_;
    co_return result;
}

}  // namespace engine
