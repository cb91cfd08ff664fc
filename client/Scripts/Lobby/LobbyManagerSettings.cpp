// The lobby's settings screen: views, volumes, language, links, and the linking and deletion of the account.

#include <map>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Lib/LocalizationManager.h"
#include "client/Scripts/Lobby/LobbyManager.h"
#include "engine/scene/Fields.h"
#include "engine/services/AccountSignIn.h"

ENGINE_HANDLERS(LobbyManager, AccountLinkGoogle, AccountLinkApple, LogOutPopup, LogOutAction, DeleteAccountPopup,
                DeleteAccountPopupAgain, DeleteAccountAction, GetCouponInput, OnPrivacyWebLink, OnAgreeWebLink,
                OnRequestWebLink, SetVeilView, SetDamageView, SetMusicVolume, SetSoundVolume, SetLanguage,
                UI_InfoPopUpShow);

namespace {

struct LinkRefusal {
    const char* toast;
    bool signsOut;  // The provider's account is of no use here, so the next attempt may choose another.
};

// A code that is not listed here gets the general failure toast and leaves the Google sign-in as
// it is.
const std::map<std::string, LinkRefusal> kLinkRefusals = {
    {DataInfo::ResultCode::kDeleted, {"alert_user_deleted", true}},
    {DataInfo::ResultCode::kBanned, {"alert_user_ban", true}},
    {DataInfo::ResultCode::kAlreadyLinked, {"alert_account_alreadylink", false}},
    {DataInfo::ResultCode::kLinkedToAnother, {"alert_account_anotherlink", true}},
};

void SignOutOfGoogle() { Data().world().Get<engine::AccountSignIn>().SignOut(); }

}  // namespace

// A guest sees the offer to link, and the other known logins see the linked state. A login type
// outside that range leaves both objects as they were.
void LobbyManager::AccountLinkUIUpdate() {
    const int type = Data().loginType;
    if (type >= DataInfo::kGuestLogin && type <= DataInfo::kAppleLogin) {
        BeforeAccountLink->SetActive(type == DataInfo::kGuestLogin);
        AfterAccountLink->SetActive(type != DataInfo::kGuestLogin);
    }
    AppleLogin->SetActive(false);
}

engine::Routine LobbyManager::AccountLinkGoogle() {
    if (!CheckNetwork()) co_return;
    if (Data().loginType == DataInfo::kGoogleLogin) co_return Toast("alert_account_alreadylink");
    const engine::SignInResult result = co_await world().Get<engine::AccountSignIn>().SignIn();
    if (result.user) {
        // The provider's part ends here. The server's part runs on Data() and not on this lobby,
        // so a change of scene does not cut it short.
        Data().Run(ServerAccountLink(DataInfo::kGoogleLogin, result.user->id, result.user->email));
    } else {
        ToastFailure(result);
    }
}

// Asks the server to tie the provider's account to the player's. The strings are taken by value
// because the routine still needs them after the caller's sign-in result has gone.
engine::Routine LobbyManager::ServerAccountLink(int provider, std::string provider_id,
                                                std::optional<std::string> user_email) {
    if (!CheckNetwork()) co_return;
    if (provider_id.empty()) co_return Toast("alert_account_faillink");
    // Bound before the wait, while this lobby is still there. After the wait the routine must not
    // touch the lobby's members directly, only shared data and this callback, since the lobby may
    // have gone by then.
    const auto showLinked = WhileAlive(&LobbyManager::AccountLinkUIUpdate);
    engine::Form form = {{"login_type", provider}, {"provider_id", provider_id}};
    if (user_email) form.push_back({"user_email", *user_email});

    const auto reply = co_await PlainRequest<DataInfo::SetCommonResultCode>(Data().url_accountLink, form);
    if (!reply) co_return Toast("alert_error");
    if (reply->success) {
        // The login type changes only once the server has agreed, and before the callback, which
        // reads it to choose what to show.
        Data().loginType = provider;
        co_return showLinked();
    }
    const auto refusal = kLinkRefusals.find(reply->result_code.value_or(""));
    if (refusal == kLinkRefusals.end()) co_return Toast("alert_account_faillink");
    Toast(refusal->second.toast);
    // Only a Google session is ended here. An account that is already linked gets its toast but
    // stays signed in, whereas one that is linked to another player is signed out.
    if (refusal->second.signsOut && provider == DataInfo::kGoogleLogin) SignOutOfGoogle();
}

void LobbyManager::AccountLinkApple() {
    if (Data().loginType == DataInfo::kAppleLogin) Toast("alert_account_alreadylink");
}

void LobbyManager::DeleteAccountPopup() { DeleteConfirmPopup1->SetActive(true); }

// The second of two confirmations: the first popup gives way to this one, and the deletion itself
// is a separate handler.
void LobbyManager::DeleteAccountPopupAgain() {
    DeleteConfirmPopup1->SetActive(false);
    DeleteConfirmPopup2->SetActive(true);
}

void LobbyManager::DeleteAccountAction() { Data().Run(ServerAccountDelete()); }

// Nothing local is touched until the server confirms, so a failed request leaves the player's data
// and login in place. The routine is static and works through Data(), and thus needs no lobby once
// it has begun.
engine::Routine LobbyManager::ServerAccountDelete() {
    if (!CheckNetwork()) co_return;
    const auto reply = co_await PlainRequest<DataInfo::SetCommonResult>(Data().url_accountDelete);
    if (!reply || !reply->success) co_return Toast("alert_error");
    // The login type is read before the wipe, which clears the account's data. Any login other
    // than a guest's takes this path.
    if (Data().loginType != DataInfo::kGuestLogin) SignOutOfGoogle();
    Data().WipeAccount();
    Data().world().LoadScene("Start");
}

void LobbyManager::GetCouponInput() {
    PlayClick();
    Toast("alert_coupon_error");
}

void LobbyManager::OnPrivacyWebLink() { OpenLink(Data().UrlPrivacy); }

void LobbyManager::OnAgreeWebLink() { OpenLink(Data().UrlAgreement); }

void LobbyManager::OnRequestWebLink() { OpenLink(Data().UrlRequest); }

void LobbyManager::SetVeilView(bool value) {
    PlayClick();
    // Stored before the preview is rebuilt, so that whatever the rebuild reads is already the new
    // value.
    world().settings().Set(ConstManager::VEIL_PREF_KEY, value ? 1 : 0);
    SetDefaultCharacter();
}

void LobbyManager::SetDamageView(bool value) {
    PlayClick();
    world().settings().Set(ConstManager::DAMAGE_PREF_KEY, value ? 1 : 0);
}

void LobbyManager::SetMusicVolume(float volume) { AudioManager::Instance->SetMusicVolume(volume); }

void LobbyManager::SetSoundVolume(float volume) { AudioManager::Instance->SetSoundVolume(volume); }

void LobbyManager::SetLanguage(const std::string& code) {
    PlayClick();
    LocalizationManager::instance->SetLanguage(code);
}

void LobbyManager::UI_InfoPopUpShow(const std::string& name) { ShowPopup(name); }
