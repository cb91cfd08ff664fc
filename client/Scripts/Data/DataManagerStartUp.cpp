#include <charconv>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/LocalizationManager.h"

using DataInfo::AppVerdata;

namespace {

constexpr float kPauseSeconds = 0.5f;
constexpr float kDataNoticeSeconds = 4;

// A text that is no number counts as 0, which asks nobody to update.
long long VersionNumber(std::string_view text) {
    long long number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// A refusal reads as a configuration too, since every key is optional, but it has none of these.
bool IsConfiguration(const AppVerdata& reply) {
    return reply.balance || !reply.serverApiUrl.empty() || !reply.is_live.empty() || !reply.s.empty();
}

}  // namespace

engine::Routine DataManager::AppVerCheck() {
    if (!CheckNetwork()) co_return;

    const engine::HttpRequest request =
        SignedRequest(url_getServerInfo, {{"os_type", kOsType}, {"client_version", AndroidVersion}});
    const std::optional<AppVerdata> reply = co_await Fetch<AppVerdata>(request);
    if (!reply || !IsConfiguration(*reply)) co_return ReportStartUpFailure();
    if (!reply->balance || !reply->balance->IsValid()) co_return world().Quit();
    if (!s.emplace(reply->s).IsValid()) co_return ReportStartUpFailure();

    catalogSigned = reply->catalogSigned;
    const bool mapped = co_await FetchSignedContentMap();
    if (!mapped) co_return ReportStartUpFailure();
    TakeConfiguration(*reply);
    LocalizationManager::instance->InitLocalization();
    LoadUserLocal();
    // Also without a token: the player then signs in anew, and must do so in the region that holds the account.
    ApiUrlsUpdate();

    co_await engine::Seconds(kPauseSeconds);
    const UserInfo::UserData& identity = userData();
    if (reply->is_live != "1") {
        PopupNotice();
    } else if (VersionNumber(reply->appver) > VersionNumber(AndroidVersion)) {
        PopupUpdateNotice();
    } else if (!identity.HasAccountAndRegion() || identity.userToken.empty()) {
        world().LoadScene("Start");
    } else {
        LoginMember();
    }
}

engine::Task<bool> DataManager::FetchSignedContentMap() {
    engine::HttpRequest request;
    request.url = catalogSigned;
    const auto map = co_await Fetch<DataInfo::SignedCatalogResponse>(request);
    if (!map) co_return false;
    signedCatalogUrl = map->catalogurl;
    signedUrlMap = map->ToDictionary();
    co_return true;
}

void DataManager::TakeConfiguration(const AppVerdata& configuration) {
    apiUrls = configuration.apiUrls;
    serverApiUrl = configuration.serverApiUrl;
    webClientId = configuration.webClientId;
    GetServerVersionName = configuration.appverName;
    GetServerClientIP = configuration.ip;
    GetServerCountryCode = configuration.country_code;
    GetServerCountryName = configuration.country_name;
    GetServerTimeZone = configuration.time_zone;

    const DataInfo::EtcUrls& links = configuration.etcUrls;
    androidLink = links.url_androidLink;
    iosLink = links.url_iosLink;
    UrlPrivacy = links.url_privacy;
    UrlAgreement = links.url_agreement;
    UrlCredits = links.url_credits;
    UrlRequest = links.url_request;
    UrlRates = links.url_rates;

    apis = configuration.api;
    ApiUrlsUpdate();
    LoadTables(configuration);

    world().Get<engine::RemoteContent>().SetHooks({
        .catalogueUrl = [] { return signedCatalogUrl; },
        .rewrite = [](const std::string& id) { return signedUrlMap.contains(id) ? signedUrlMap.at(id) : id; },
        .renew = [] { return instance->FetchSignedContentMap(); },
    });
}

void DataManager::ApiUrlsUpdate() {
    const std::map<std::string, std::string> bases = {
        {"asia", apiUrls.asia}, {"naus", apiUrls.naus}, {"euro", apiUrls.euro}};
    if (_userData && bases.contains(_userData->server)) serverApiUrl = bases.at(_userData->server);
    static_cast<ApiEndpoints&>(*this) = WithBase(serverApiUrl, apis);
    url_pingSendonlyAPIURL = apis.url_pingSend;
}

// The start-up is not tried again, so the popup stays when the toast has gone.
void DataManager::ReportStartUpFailure() {
    Toast("alert_servererror");
    ShowPopup("UI_Server_Error");
}

void DataManager::PopupUpdateNotice() {
    PopupUpdate->SetActive(true);
    txt_updatedetail->SetActive(true);
}

void DataManager::PopupNotice() {
    PopupUpdate->SetActive(true);
    BtnUpdate->SetActive(false);
    txt_noticedetail->SetActive(true);
}

engine::Routine DataManager::ReloadDataNotice() {
    PopupData->SetActive(true);
    co_await engine::Seconds(kDataNoticeSeconds);
    if (PopupData) PopupData->SetActive(false);
}

void DataManager::OnAgreeWebLink() { OpenLink(instance->UrlAgreement); }

void DataManager::OnPrivacyWebLink() { OpenLink(instance->UrlPrivacy); }
