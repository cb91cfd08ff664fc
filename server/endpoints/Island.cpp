/*
 * Runs the island: its timed production, the stars collected on it, its upgrades and the extra
 * copies of pets. Production is limited by a daily count and a wait between claims, stars by an
 * allowance for each star type kept in the account. Stars in turn pay for upgrades and pet copies.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

enum ProductionRequest { kEnter = 1, kClaim = 2 };

GetIslandProductionResult Production(Call& call) {
    const int type = call.request.Int("type", kEnter, kClaim);
    GameData& data = call.data;
    // The reset comes before the reply is built, so that entering also shows a fresh count on a
    // new day.
    if (TimeStamp::IsResetDue(data.islandCubeGetTime, call.now, call.rules.GetServerUtcOffset))
        data.islandCubeGetCount = 0;

    GetIslandProductionResult reply{.getcount = data.islandCubeGetCount, .datetime = TimeStamp::Format(call.now)};
    // A claim past the daily limit is not an error: it gets the same reply as entering, with the
    // used-up count and nothing produced.
    if (type == kEnter || reply.getcount >= RuleBook::kIslandClaimsPerDay) return reply;

    Require(TimeStamp::MinutesSince(data.islandCubeGetTime, call.now) >= RuleBook::kMinutesBetweenIslandClaims,
            kNotEarned);
    // The cast drops any fraction of a cube from the stock.
    reply.count = static_cast<int>(call.Book().IslandStock(call.now));
    call.Count(call.Book().ClaimIslandProduction(reply));
    return reply;
}

// Stars appear on the client, so the server can only hold claims to the pace at which they do. The burst covers stars
// that were left lying.
void UseAllowance(Call& call, const StarItem& item) {
    // A perPet item has one source for each pet copy owned, any other item just one.
    int sources = item.perPet ? 0 : 1;
    for (const PetInven& pet : call.data.petInven) sources += item.perPet ? pet.count : 0;

    std::vector<StarAllowance>& allowances = call.account.starAllowances;
    StarAllowance* allowance = FindRow(allowances, item.type);
    if (!allowance) allowance = &allowances.emplace_back(item.type);
    const float seconds = TimeStamp::MinutesSince(allowance->stamp, call.now) * 60;
    // The tally drains with time and each star adds 1. With 10 seconds each, 2 sources and a tally
    // of 5, a star after 20 seconds gives 5 - 20 * 2 / 10 + 1 = 2. The floor at 0 keeps a long
    // absence from saving up more than the burst.
    allowance->used = std::max(allowance->used - seconds * sources / item.secondsEach, 0.0f) + 1;
    allowance->stamp = TimeStamp::Format(call.now);
    // With no pets a perPet item has a limit of 0, and as the tally is at least 1 here, the star
    // is refused.
    Require(allowance->used <= item.burst * sources, kLimitReached);
}

SetCommonCountResult GetStar(Call& call) {
    const auto item = std::ranges::find(call.economy.starItems, call.request.Int("type"), &StarItem::type);
    Require(item != call.economy.starItems.end(), kMalformed);
    UseAllowance(call, *item);
    call.Count(call.Book().CollectIslandStars(item->stars));
    return {.count = item->stars};
}

SetCommonResult LevelUp(Call& call) {
    // The island's level is derived from the stars spent on it so far.
    const int price = call.rules.GetStarsForNextLevel(call.rules.expToLevelingIsland(call.data.safe_spentStarIsland()));
    Require(price != RuleBook::kNoNextLevel, kLimitReached);
    call.Book().LevelUpIsland(call.Afford(Currency::kStar, price), call.now);
    return {};
}

SetCommonCountResult PetAdd(Call& call) {
    const PetInven& pet = Found(FindRow(call.data.petInven, call.request.Int("pet_no")), kNotOwned);
    Require(pet.count < RuleBook::kMaxPetCopies, kLimitReached);
    const int price = call.Afford(Currency::kStar, call.rules.PetCopyPrice(pet.no));
    call.Book().AddPetCopy(pet.no, price, call.now);
    return {.count = price};
}

}  // namespace

std::vector<Route> IslandRoutes() {
    return {
        {&ApiEndpoints::url_saveDataIslandGetProduction, "island/production", Production},
        {&ApiEndpoints::url_saveDataIslandGetStar, "island/star", GetStar},
        {&ApiEndpoints::url_saveDataIslandSetLevelup, "island/levelup", LevelUp},
        {&ApiEndpoints::url_saveDataIslandSetPetAdd, "island/pet", PetAdd},
    };
}

}  // namespace server
