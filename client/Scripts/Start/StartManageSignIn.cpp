/*
 * Prepares the login buttons and starts a guest or Google sign-in. Both go through BeginSignIn, so
 * only one runs at a time, and both end in CreateMember when they succeed.
 */
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Start/StartManage.h"
#include "engine/services/AccountSignIn.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kProviderButtonHeight = 316;

}  // namespace

void StartManage::OnCreate() {
    world().Get<engine::AccountSignIn>().Configure(
        {.webClientId = Data().webClientId, .requestEmail = true, .requestIdToken = true});
    engine::Object* provider = BeforeLogin->Child("GoogleLogin");
    provider->SetActive(true);
    provider->Need<engine::RectTransform>().SetAnchoredPosition({0, kProviderButtonHeight});
    BeforeLogin->Child("AppleLogin")->SetActive(false);
}

// Sets the flag and tells whether it was clear before, so a second press gets false until
// OnSignInFailed clears it. The same flag locks the choice of region.
bool StartManage::BeginSignIn() { return !std::exchange(is_login_click, true); }

void StartManage::OnSignInFailed() {
    is_login_click = false;
    EffectStart->SetActive(false);
}

void StartManage::SignGuest() {
    if (!BeginSignIn()) return;
    EffectStart->SetActive(true);
    Data().CreateMember(DataInfo::kGuestLogin);
}

engine::Routine StartManage::SignInWithGoogle() {
    if (!BeginSignIn()) co_return;
    const engine::SignInResult result = co_await world().Get<engine::AccountSignIn>().SignIn();
    if (result.user) {
        // The effect starts only once there is a user, as the sign-in may still fail before that.
        EffectStart->SetActive(true);
        Data().CreateMember(DataInfo::kGoogleLogin, result.user->id, result.user->email);
        co_return;
    }
    ToastFailure(result);
    OnSignInFailed();
}
