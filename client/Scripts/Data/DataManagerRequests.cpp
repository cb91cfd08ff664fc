/*
 * Builds the headers of server requests, watches replies for a sign-in elsewhere, keeps the
 * server's time and reports achievements. SignedRequest vouches for a request with a timestamp and
 * a signature, AccountRequest with the account's token and id. GetCurrentTime stores what it reads
 * in the game data, where LastServerTime finds it later.
 */
#include "client/Scripts/Data/Deployment.h"
#include "client/Scripts/Data/Model/Crypto.h"
#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lobby/LobbyManager.h"
#include "client/Scripts/Rewards/QuestManager.h"

using namespace DataInfo;

namespace {

constexpr float kSecondsBeforeQuit = 2;

}  // namespace

std::string DataManager::GenerateSignature(const std::string& timestamp, const std::string& version,
                                           const std::string& secret) {
    return Crypto::RequestSignature(timestamp, version, secret);
}

engine::HttpRequest DataManager::SignedRequest(std::string url, engine::Form form) const {
    const Deployment& deployment = world().Get<Deployment>();
    // Taken once and used for both the header and the signature, since two readings of the clock
    // could differ and the signature would not match the header.
    const std::string timestamp = std::to_string(DeviceTime().time_since_epoch().count());
    return {.url = std::move(url),
            .form = std::move(form),
            .headers = {{"X-Timestamp", timestamp},
                        {"X-Version", deployment.versionName},
                        {"X-Signature", GenerateSignature(timestamp, deployment.versionName, deployment.clientKey)}}};
}

// A given id replaces only the playUserId header; the token is still the one from the identity
// file.
engine::HttpRequest DataManager::AccountRequest(std::string url, engine::Form form, OptionalText accountId) {
    return {
        .url = std::move(url),
        .form = std::move(form),
        .headers = {{"userToken", userData().userToken}, {"playUserId", accountId.value_or(userData().playUserId)}}};
}

engine::Routine DataManager::LoginDuplicateCheckStart(std::string result) {
    // A reply that cannot be read is for its sender to report.
    const std::optional<SetCommonResultCode> reply = FromJson<SetCommonResultCode>(result);
    if (!reply || reply->success) co_return;
    if (!reply->result_code) ShowPopup("UI_Error");
    // A refusal without a code ends here as well, after its error popup, because an empty optional
    // differs from every code. Other codes end without a popup.
    if (reply->result_code != ResultCode::kSignedInElsewhere) co_return;

    ShowPopup("UI_Login_Duplicate");
    // On iOS the popup stays and the app keeps running; elsewhere it quits after two seconds,
    // which leaves the message on screen for a moment.
    if (world().environment().platform == engine::Platform::Ios) co_return;
    co_await engine::Seconds(kSecondsBeforeQuit);
    world().Quit();
}

engine::Task<std::optional<TimeStamp::Time>> DataManager::GetCurrentTime() {
    if (!CheckNetwork()) co_return std::nullopt;
    const engine::HttpRequest request = AccountRequest(url_getCurrentTime, {});
    const std::optional<std::string> text = co_await world().Get<engine::Http>().Fetch(request);
    if (!text) co_return std::nullopt;

    // Runs as a routine of its own, so the time in this reply is still parsed below.
    LoginDuplicateCheck(*text);
    const auto time = TimeStamp::Parse(FromJson<GetServerTimeUTC>(*text).value_or(GetServerTimeUTC()).serverTimeUTC);
    // Before the first sign-in there is no game data to hold the time, and the caller just gets it
    // returned.
    if (time && _gameData) _gameData->serverCurrentTime = TimeStamp::Format(*time);
    co_return time;
}

TimeStamp::Time DataManager::DeviceTime() const {
    return std::chrono::floor<std::chrono::seconds>(world().environment().utcNow());
}

TimeStamp::Time DataManager::LastServerTime() const {
    const auto read = _gameData ? TimeStamp::Parse(_gameData->serverCurrentTime) : std::nullopt;
    return read.value_or(DeviceTime());
}

void DataManager::AchievementListUpdate() {
    const std::vector<AchievementProgress> pending = Quests::Pending(*this, _gameData.value());
    if (pending.empty()) return;

    std::string ids;
    // Joins the numbers with commas and no trailing one: 3 and 7 give "3,7".
    for (const AchievementProgress& reached : pending)
        ids += (ids.empty() ? "" : ",") + std::to_string(reached.achievementId);
    engine::Form form{{"pendingAchievementIds", ids}};
    for (const auto& [category, value] : Quests::Counters(*this, *_gameData))
        form.emplace_back(std::string(category), value);

    // The list is captured by copy because the reply is handled after this method has returned.
    // The progress set is therefore the one that was sent, even if the counters have moved on
    // since.
    const auto setProgress = [pending](const SetCommonResult&) {
        for (const AchievementProgress& reached : pending) {
            const std::string& category = Data().achievementDict.Find(reached.achievementId)->Category;
            QuestManager::instance->UpdateAchievementProgress(category, reached.currentCount, reached.achievementId);
        }
        // Once after the loop, when all the progress is in place.
        LobbyManager::RefreshQuestBadge();
    };
    QueueWrite<SetCommonResult>(url_setAchievementListUpdate, form, {.apply = setProgress});
}
