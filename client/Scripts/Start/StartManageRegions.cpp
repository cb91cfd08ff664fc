/*
 * Lets the player choose a server region and recommends the one that answers fastest.
 * BuildServerUI makes a row for each region and hands the rows to PingServers, which measures them
 * one after another. The best one is then selected as if its row had been pressed, and
 * OnClickSelectServer saves the choice and moves on to the login screen.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Start/StartManage.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"

namespace {

using DataInfo::ApiUrls;

struct Region {
    std::string_view name;
    // Says which field of ApiUrls holds the region's address, so that the table can be constant
    // while the addresses are read at run time.
    std::string ApiUrls::*url;
    const char* code;
};

constexpr Region kRegions[] = {
    {"Asia", &ApiUrls::asia, "asia"}, {"America", &ApiUrls::naus, "naus"}, {"Europe", &ApiUrls::euro, "euro"}};

constexpr float kPingTimeoutSeconds = 2;
constexpr float kNoResponseMs = 9999;
// A whole request takes about this many round trips, and the label shows one.
constexpr float kRoundTrips = 3;

std::string PingText(float ms) {
    // A request of 150 ms is shown as "50ms".
    return ms >= kNoResponseMs ? "no response" : std::to_string(std::lrint(ms / kRoundTrips)) + "ms";
}

}  // namespace

engine::Routine StartManage::BuildServerUI() {
    BeforeServerSelect->SetActive(true);
    engine::Object* list = BeforeServerSelect->Child("Container/Scroll View/Viewport/Content");
    std::vector<ServerPingSend> servers;
    for (const Region& region : kRegions) {
        const std::string name(region.name);
        engine::Object* row = world().Instantiate(btn_server, list);
        row->SetName(name);
        SetText(*row, "resion", name);
        SetText(*row, "ping", "response...");
        row->Child("recommend")->SetActive(false);
        // The name is captured by value, because the loop's variable is gone when the button is
        // pressed.
        row->Need<engine::Button>().onClick.Add(WhileAlive([this, name] { OnClickSelectServer(name); }));
        servers.push_back({name, Data().apiUrls.*region.url, row});
    }
    co_await PingServers(servers);
}

// The list is taken by value, so it lives as long as the routine and bestServer can point into it
// across the waits. It must not be empty.
engine::Routine StartManage::PingServers(std::vector<ServerPingSend> servers) {
    engine::HttpRequest request = Data().SignedRequest("", {{"post_ip", Data().GetServerClientIP}});
    request.timeoutSeconds = kPingTimeoutSeconds;
    float bestPing = std::numeric_limits<float>::max();
    const ServerPingSend* bestServer = nullptr;
    int loadedCount = 0;
    for (const ServerPingSend& server : servers) {
        request.url = server.url + Data().url_pingSendonlyAPIURL;
        const double sentAt = world().time().realNow;
        // Each reply is awaited before the next request is sent, so the pings do not slow each
        // other and one request object serves them all.
        const auto reply = co_await Fetch<DataInfo::SetCommonResult>(request);
        const float ms =
            reply && reply->success ? static_cast<float>((world().time().realNow - sentAt) * 1000) : kNoResponseMs;
        SetText(*server.obj, "ping", PingText(ms));
        // A server without an answer counts as 9999, which is still below the starting value, so
        // one is chosen even if none answers. On a tie the earlier one stays.
        if (ms < bestPing) {
            bestPing = ms;
            bestServer = &server;
        }
        ShowProgress("title_initing", static_cast<float>(++loadedCount) / servers.size());
    }

    bestServer->obj->Child("recommend")->SetActive(true);
    AutoServerSelect->SetActive(!IntroVideo->activeSelf());
    // A sign-in begun during the pings keeps the region it started with.
    if (!is_login_click) OnClickSelectServer(bestServer->name);
}

void StartManage::OnClickSelectServer(const std::string& selectedServer) {
    const Region* region = std::ranges::find(kRegions, selectedServer, &Region::name);
    // The code must be stored before the save and the address update that follow. An unknown name
    // leaves the stored region as it was.
    if (region != std::end(kRegions)) Data().userData().server = region->code;
    Data().EncryptSaveUserLocal();
    Data().ApiUrlsUpdate();

    HideProgress();
    BeforeServerSelect->SetActive(false);
    BeforeLogin->SetActive(true);
    SetText(*AutoServerSelect, "Container/btn_server/resion", selectedServer);
}

void StartManage::ServerSelectBtn() {
    // The account is being made in the region already chosen.
    if (is_login_click) return;
    BeforeServerSelect->SetLocalScale(1);
    BeforeServerSelect->SetActive(true);
}
