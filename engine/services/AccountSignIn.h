#pragma once

#include <optional>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/scene/System.h"

namespace engine {

class World;

struct SignInConfiguration {
    std::string webClientId;
    bool requestEmail = false;
    bool requestIdToken = false;
};

struct SignInUser {
    std::string id;
    std::optional<std::string> email;
};

// With neither a user nor a failure, the attempt came to nothing and there is nothing to tell.
struct SignInResult {
    enum class Failure {
        None,
        SignIn,  // The service's own refusal, as when the player cancels.
        Other,
    };

    std::optional<SignInUser> user;
    Failure failure = Failure::None;
};

// Signing in with an outside account. This is a local stand-in: its dialog offers two made-up accounts, which are the
// same on every device, and lets the player cancel or make it fail. It issues no ID token.
class AccountSignIn final : public System {
public:
    explicit AccountSignIn(World& world) : world_(world) {}

    void Configure(SignInConfiguration configuration) { configuration_ = std::move(configuration); }
    // Asks nothing while a user is signed in.
    Task<SignInResult> SignIn();
    void SignOut() { user_.reset(); }
    bool IsSignedIn() const { return user_.has_value(); }

private:
    World& world_;
    SignInConfiguration configuration_;
    std::optional<SignInUser> user_;
};

}  // namespace engine
