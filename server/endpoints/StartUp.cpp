/*
 * Answers the client's first requests: the configuration it starts from, a ping and the server's
 * time. The configuration begins with the service's catalogues and adds addresses, settings and
 * the path of each endpoint, so the client learns the paths from the route tables.
 */
#include "server/Pages.h"
#include "server/RemoteContent.h"
#include "server/Service.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

constexpr const char* kVersionName = "1.0.0";

AppVerdata GetServerInfo(Call& call) {
    const std::string& origin = call.request.origin;
    const ServiceSettings& settings = call.service.Settings();
    // The region follows the origin directly, so the origin has to end in a slash. The indexes
    // below rely on the order of kRegions.
    const auto base = [&](int region) { return origin + kRegions[region] + "/"; };

    AppVerdata configuration = call.service.Catalogues();
    configuration.apiUrls = {.asia = base(0), .naus = base(1), .euro = base(2)};
    configuration.serverApiUrl = base(0);
    configuration.serverCdnUrl = origin + RemoteContent::kFolder;
    configuration.catalogSigned = origin + RemoteContent::kMapPath;
    configuration.webClientId = "lumaglade-stand-in";
    configuration.is_live = settings.maintenance ? "0" : "1";
    configuration.appver = std::to_string(settings.requiredVersion);
    configuration.appverName = kVersionName;
    // This is the same key with which SignedIn encrypts the game data.
    configuration.s = call.service.PayloadKey();
    configuration.ip = call.request.clientAddress;
    configuration.country_code = settings.countryCode;
    configuration.utc_offset_minutes = settings.utcOffsetMinutes;
    configuration.etcUrls = PageLinks(origin);
    for (const Route& route : call.service.Routes()) {
        // The route's member pointer picks the field to fill. The route of this very reply has
        // none and is skipped, as a null one must not be followed.
        if (route.endpoint) configuration.api.*route.endpoint = route.path;
    }
    return configuration;
}

SetCommonResult Ping(Call&) { return {}; }

GetServerTimeUTC GetCurrentTime(Call& call) { return {TimeStamp::Format(call.now)}; }

}  // namespace

std::vector<Route> StartUpRoutes() {
    return {
        {nullptr, kServerInfoPath, GetServerInfo, Access::Signed},
        {&ApiEndpoints::url_pingSend, "update/ping", Ping, Access::Signed},
        {&ApiEndpoints::url_getCurrentTime, "update/time", GetCurrentTime},
    };
}

}  // namespace server
