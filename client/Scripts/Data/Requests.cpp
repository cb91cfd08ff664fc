/*
 * Thin helpers through which screens reach the shared managers: game data, texts, alerts, popups,
 * links and the write queue. Each forwards to a manager's single instance, so that instance must
 * exist before the call.
 */
#include "client/Scripts/Data/Requests.h"

#include "client/Scripts/Data/ServerQDataManager.h"
#include "client/Scripts/Lib/AudioManager.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Lib/LocalizationManager.h"
#include "engine/services/AccountSignIn.h"

DataInfo::GameData& Game() {
    DataInfo::GameData* data = Data().gameData();
    if (!data) throw std::logic_error("the game data is read before the sign-in");
    return *data;
}

std::string Localized(const std::string& key) { return LocalizationManager::instance->GetLocalizedValue(key); }

void Toast(const std::string& key) { CommonLibrary::instance->AlertCommon(Localized(key)); }

void ToastFailure(const engine::SignInResult& result) {
    using Failure = engine::SignInResult::Failure;
    // None stays silent. A SignIn failure has its own text, and the other kinds share the general
    // one.
    if (result.failure != Failure::None)
        Toast(result.failure == Failure::SignIn ? "alert_account_faillogin" : "alert_error");
}

void ShowPopup(const std::string& name) { CommonLibrary::instance->UI_InfoPopUpShow(name, true); }

void OpenLink(const std::string& url) {
    PlayClick();
    Data().world().OpenUrl(url);
}

bool CheckNetwork() {
    const bool reachable = Data().world().Get<engine::Http>().IsReachable(Data().serverInitUrl);
    if (!reachable) Toast("alert_internet");
    return reachable;
}

// Defined here, so the templates in Requests.h compile without the header of ServerQDataManager.
void detail::Enqueue(ServerQData data) { ServerQDataManager::instance->EnqueueReward(std::move(data)); }
