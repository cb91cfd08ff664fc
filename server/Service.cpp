/*
 * Turns a request into the JSON of its reply, and owns what the endpoints share: tables, routes,
 * store, clock and random numbers. Answer checks the signature or the maintenance switch, then Run
 * takes the lock, opens a transaction and hands a Call to the route's function. Run saves the
 * account in that Call before the commit. A throw on the way skips the save and the commit, and
 * Answer turns it into a result code. Ban and CreateGuest go through the same Run.
 */
#include "server/Service.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "client/Scripts/Data/Model/Crypto.h"
#include "server/ReadFile.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

constexpr std::chrono::seconds kSignatureLife = std::chrono::minutes(5);

template <class Record>
Record ReadBalance(const std::string& contentDir, const char* name) {
    const std::string path = fmt::format("{}/balance/{}.json", contentDir, name);
    // A file that cannot be read counts as empty text, which is not JSON, so one check covers both
    // cases.
    const std::optional<Record> record = FromJson<Record>(ReadFile(path).value_or(""));
    if (!record) throw std::runtime_error(path + " is missing or malformed");
    return *record;
}

// The record must be a JSON object: {"a":1} becomes {"a":1,"success":true}.
std::string Granted(const std::string& record) {
    nlohmann::json reply = nlohmann::json::parse(record);
    reply["success"] = true;
    return reply.dump();
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order here. The store
// must stay declared before the two keys, which are read from it.
Service::Service(const ServerSettings& settings)
    : settings_(settings.service),
      clientKey_(settings.clientKey),
      catalogues_(ReadBalance<AppVerdata>(settings.contentDir, "catalogues")),
      economy_(ReadBalance<Economy>(settings.contentDir, "economy")),
      store_(settings.dataDir),
      payloadKey_(store_.Secret("payload")),
      contentKey_(store_.Secret("content")),
      random_(settings.seed.value_or(std::random_device()())) {
    if (clientKey_.empty()) throw std::runtime_error("the server needs a client key");
    catalogues_.balance = ReadBalance<GameBalanceData>(settings.contentDir, "tables");
    if (!catalogues_.balance->IsValid()) throw std::runtime_error("balance/tables.json lacks a table");
    catalogues_.utc_offset_minutes = settings_.utcOffsetMinutes;
    // The rules are loaded from the catalogues, so the balance tables and the UTC offset have to
    // be in them by now.
    rules_.LoadTables(catalogues_);

    for (const auto area : {StartUpRoutes, MemberRoutes, StageRoutes, CharacterRoutes, CompanionRoutes, ShopRoutes,
                            RewardRoutes, IslandRoutes}) {
        std::ranges::move(area(), std::back_inserter(routes_));
    }
}

TimeStamp::Time Service::Now() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()) +
           std::chrono::seconds(clockOffset_.load());
}

std::string Service::Answer(const Route& route, const Request& request) {
    try {
        // Signed routes are checked by signature alone: they still answer during maintenance, and
        // no account is loaded for them.
        if (route.access == Access::Signed) {
            CheckSignature(request);
        } else {
            Require(!settings_.maintenance, kMaintenance);
        }
        std::string reply;
        Run(request, [&](Call& call) {
            // Loading the account inside the transaction keeps the check of its token and ban in
            // one step with the changes that follow.
            if (route.access != Access::Signed) call.account = Authenticate(request, route.access);
            call.data.serverCurrentTime = TimeStamp::Format(call.now);
            reply = Granted(route.answer(call));
        });
        // Reached only after the commit, so a commit that fails is answered as a server fault and
        // not as a success.
        return reply;
    } catch (const Refusal& refusal) {
        return Refused(refusal.code);
    } catch (const std::exception& error) {
        fmt::print(stderr, "server: {} failed: {}\n", route.path, error.what());
        return Refused(kServerFault);
    }
}

std::string Service::Refused(const char* code) { return ToJson(SetCommonResultCode{.result_code = code}); }

// An unknown id makes value() throw out to the caller, and nothing is changed.
void Service::Ban(const std::string& playUserId) {
    Run({}, [&](Call& call) {
        call.account = store_.Find(playUserId).value();
        call.account.banned = true;
    });
}

UserInfo::UserData Service::CreateGuest(const GameData& data) {
    UserInfo::UserData identity{.server = kRegions.front()};
    Run({}, [&](Call& call) {
        // OpenAccount has to leave an id in the call's account, because Run saves no account
        // without one.
        identity.userToken = OpenAccount(call, data);
        identity.playUserId = call.account.id;
        identity.gameUserName = call.account.name;
    });
    return identity;
}

void Service::Run(const Request& request, const std::function<void(Call&)>& work) {
    // Held until the commit is done. The mutex is not recursive, so the work must not call Answer,
    // Ban or CreateGuest.
    const std::lock_guard lock(mutex_);
    store_.Transact([&] {
        Call call{*this, rules_, economy_, request, Now()};
        work(call);
        // Without the time, a request that only reads leaves the record as it is and costs no write.
        call.data.serverCurrentTime.clear();
        if (!call.account.id.empty()) store_.Save(call.account);
    });
}

void Service::CheckSignature(const Request& request) const {
    const std::string& text = request.timestamp;
    long long sent = 0;
    // Reading stops at the first character that is not a digit, so "12a" is not whole. Empty or
    // overflowing text leaves sent at 0, which the time window below turns away.
    const bool whole = std::from_chars(text.data(), text.data() + text.size(), sent).ptr == text.data() + text.size();
    const long long now = Now().time_since_epoch().count();
    // The window is 300 seconds either way: at time 10000 it takes 9700 to 10300.
    Require(whole && sent >= now - kSignatureLife.count() && sent <= now + kSignatureLife.count(), kBadSignature);
    Require(Crypto::SameSecret(request.signature, Crypto::RequestSignature(text, request.version, clientKey_)),
            kBadSignature);
}

Account Service::Authenticate(const Request& request, Access access) {
    std::optional<Account> account = store_.Find(request.playUserId);
    if (!account)
        throw Refusal{store_.WasDeleted(request.playUserId) ? ResultCode::kDeleted : ResultCode::kUnknownAccount};
    Require(Crypto::SameSecret(account->tokenHash, Crypto::Sha256Hex(request.userToken)),
            access == Access::SignIn ? ResultCode::kInvalidToken : ResultCode::kSignedInElsewhere);
    // Checked after the token, so only the holder of the account's token learns that it is banned.
    Require(!account->banned, ResultCode::kBanned);
    return std::move(*account);
}

}  // namespace server
