/*
 * Creates accounts, signs players in, and renames, links and deletes accounts. InsertMember either
 * loads the account known to the login provider or opens a new one, and LoginMember works on the
 * account already in the call; they all end in SignedIn, which brings the game data up to date and
 * sends it encrypted with the token. The account keeps only the token's hash, so the token itself
 * can be given out only while a call holds it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "client/Scripts/Data/Model/AESGCMUtility.h"
#include "client/Scripts/Data/Model/Crypto.h"
#include "client/Scripts/Data/Model/Quests.h"
#include "server/Service.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

// Hex takes two digits a byte, so an id has 12 characters and a token 64.
constexpr std::size_t kIdBytes = 6;
constexpr std::size_t kTokenBytes = 32;
constexpr std::size_t kLongestProviderId = 256;
constexpr int kGuestNumbers = 1'000'000;

std::string IssueToken(Account& account) {
    std::string token = Crypto::ToHex(Crypto::RandomBytes(kTokenBytes));
    // Storing the new hash replaces the old one, which is what ends the previous token.
    account.tokenHash = Crypto::Sha256Hex(token);
    return token;
}

std::string ProviderOf(const Request& request) {
    const std::string& id = request.Text("provider_id");
    Require(!id.empty() && id.size() <= kLongestProviderId, kMalformed);
    // The login type goes in front, so that equal ids from two providers stay apart: type 2 with
    // id abc gives 2:abc. The range leaves guests out.
    return fmt::format("{}:{}", request.Int("login_type", kGoogleLogin, kAppleLogin), id);
}

MemberData SignedIn(Call& call, const std::string& token) {
    // The reset and the island rate must be settled before the data is turned into JSON below, or
    // the client would start from stale values.
    Quests::ResetDailyIfDue(call.rules, call.data);
    // Pets gained since the island's last upgrade begin to produce now.
    const float rate = call.rules.ProductionPerMinute(call.data);
    if (rate != call.data.islandLastCubePerMinute) call.Book().SetIslandRate(rate, call.now);

    return {.playUserId = call.account.id,
            .userToken = token,
            .gameUserName = call.account.name,
            .server = call.request.region,
            .serverCode = call.request.region,
            .encrypt_gameData = AESGCMUtility(call.service.PayloadKey()).Encrypt(ToJson(call.data)),
            .loginType = call.account.loginType,
            .result_code = ResultCode::kOk};
}

MemberData InsertMember(Call& call) {
    Require(!call.service.Settings().maintenance, kMaintenance);
    const int loginType = call.request.Int("login_type", kGuestLogin, kAppleLogin);
    const std::string provider = loginType == kGuestLogin ? "" : ProviderOf(call.request);

    if (const std::optional<Account> known = call.service.Accounts().FindByProvider(provider)) {
        // A banned account is turned away before it is copied into the call or given a token.
        Require(!known->banned, ResultCode::kBanned);
        call.account = *known;
        call.data.serverCurrentTime = TimeStamp::Format(call.now);
        // The new token locks the account's other device out.
        return SignedIn(call, IssueToken(call.account));
    }
    const std::string token = OpenAccount(call, Ledger::StarterData(call.rules));
    // These two are set after OpenAccount because it replaces the whole account and would wipe
    // them.
    call.account.loginType = loginType;
    call.account.provider = provider;
    return SignedIn(call, token);
}

// The token stays as it is: a guest whose reply was lost has nothing else to come back with.
MemberData LoginMember(Call& call) { return SignedIn(call, call.request.userToken); }

MemberData SetUserName(Call& call) {
    const std::string& name = call.request.Text("gameUserName");
    // The length is counted in bytes.
    Require(
        name.size() >= RuleBook::kShortestName && name.size() <= RuleBook::kLongestName && RuleBook::IsPlainName(name),
        kMalformed);

    // Only the copy used for the word search is lowered; the name is saved as typed. A forbidden
    // word matches anywhere inside the name, and has to be listed in lower case to match at all.
    std::string lowered = name;
    for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    for (const std::string& word : call.economy.forbiddenWords) {
        Require(lowered.find(word) == std::string::npos, ResultCode::kNameForbidden);
    }
    Require(!call.service.Accounts().FindByName(name), ResultCode::kNameTaken);
    const std::optional<TimeStamp::Time> last = TimeStamp::Parse(call.account.renamedAt);
    // A stamp that does not parse sets no wait. With 30 days between renames, a name changed on 1
    // March can change again from the same time on 31 March.
    Require(!last || call.now >= *last + std::chrono::days(call.economy.daysBetweenRenames), ResultCode::kNameTooSoon);

    call.account.name = name;
    call.account.renamedAt = TimeStamp::Format(call.now);
    return {.playUserId = call.account.id, .gameUserName = name, .result_code = ResultCode::kOk};
}

SetCommonResultCode AccountLink(Call& call) {
    const std::string provider = ProviderOf(call.request);
    // An account that has a provider keeps it: linking does not replace one with another.
    Require(call.account.provider.empty(), ResultCode::kAlreadyLinked);
    if (const std::optional<Account> other = call.service.Accounts().FindByProvider(provider)) {
        throw Refusal{other->banned ? ResultCode::kBanned : ResultCode::kLinkedToAnother};
    }
    call.account.provider = provider;
    // ProviderOf has already held the login type to its range, so it is read here without one.
    call.account.loginType = call.request.Int("login_type");
    return {.result_code = ResultCode::kOk};
}

SetCommonResult AccountDelete(Call& call) {
    call.service.Accounts().Delete(call.account.id);
    // The account is emptied only after Delete, which still needs its id.
    call.account = {};
    return {};
}

}  // namespace

std::string OpenAccount(Call& call, GameData data) {
    // Assigning a whole new Account clears whatever the call held before, letters and token hash
    // included.
    Account& account = call.account = {.data = std::move(data)};
    Store& accounts = call.service.Accounts();
    // Both the id and the name are drawn again if either is taken. A draw of 42 gives the name
    // Glade000042.
    do {
        account.id = Crypto::ToHex(Crypto::RandomBytes(kIdBytes));
        account.name = fmt::format("Glade{:06}", call.service.Draw(kGuestNumbers));
    } while (accounts.Find(account.id) || accounts.FindByName(account.name));

    account.data.serverCurrentTime = TimeStamp::Format(call.now);
    Quests::ResetDailyIfDue(call.rules, account.data);
    const LetterOffer& welcome = call.economy.welcomeLetter;
    // The letter list of a new account is empty, so the number 1 is free.
    account.letters.push_back({.id = 1,
                               .type = welcome.type,
                               .reward_type = welcome.reward.type,
                               .count = welcome.reward.count,
                               .end_time = TimeStamp::Format(call.now + std::chrono::days(welcome.days))});
    return IssueToken(account);
}

std::vector<Route> MemberRoutes() {
    return {
        {&ApiEndpoints::url_insertMember, "member/create", InsertMember, Access::Signed},
        {&ApiEndpoints::url_loginMember, "member/login", LoginMember, Access::SignIn},
        {&ApiEndpoints::url_setUserName, "member/rename", SetUserName},
        {&ApiEndpoints::url_accountLink, "member/link", AccountLink},
        {&ApiEndpoints::url_accountDelete, "member/delete", AccountDelete},
    };
}

}  // namespace server
