/*
 * Sells, levels up and equips pets and gods. The two kinds run in parallel: a purchase starts from
 * the catalogue and refuses what is already had, while a level-up or an equip starts from a row
 * the player owns. The shared helpers do the refusing, so a handler that gets past them has a
 * valid row, price or equip flag to book.
 */
#include <algorithm>

#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

// Whether the request equips the row, which needs a free slot unless the row already fills one.
template <class Row>
bool WantsEquipped(const Call& call, const std::vector<Row>& rows, const Row& row, int slots) {
    const bool equip = call.request.Flag("equip");
    // Unequipping passes whatever the slots, as the room test runs only when equip is set.
    Require(!equip || HasRoomToEquip(rows, row, slots), kLimitReached);
    return equip;
}

int LevelUpPrice(const Call& call, int cost) {
    // kNoNextLevel is a marker and not a price, so it has to be caught before Afford sees it.
    Require(cost != RuleBook::kNoNextLevel, kLimitReached);
    return call.Afford(Currency::kSugar, cost);
}

const PetInven& OwnedPet(const Call& call) {
    return Found(FindRow(call.data.petInven, call.request.Int("pet_no")), kNotOwned);
}

GodInven OwnedGod(const Call& call) {
    // The god is held as a local copy and so returned by value; OwnedPet instead refers to the row
    // in the inventory.
    const std::optional<GodInven> god = call.data.FindGod(call.request.Int("god_no"));
    Require(god.has_value(), kNotOwned);
    return *god;
}

BuyPetResult PetBuy(Call& call) {
    const PetInfo::PetList& pet = Found(call.rules.petDict.Find(call.request.Int("pet_no")), kMalformed);
    Require(!FindRow(call.data.petInven, pet.No), kAlreadyHad);
    call.Book().BuyPet(pet.No, call.Afford(Currency::kCandy, pet.Candy));
    return {.pet_no = pet.No, .count = pet.Candy};
}

BuyPetResult PetLevelUp(Call& call) {
    const PetInven& pet = OwnedPet(call);
    // Experience gives the level, and the level gives the cost of the next one.
    const int price = LevelUpPrice(call, call.rules.GetPetExpForNextLevel(call.rules.expToLevelingPet(pet.exp)));
    call.Book().LevelUpPet(pet.no, price);
    return {.pet_no = pet.no, .count = price};
}

SetCommonResult PetEquip(Call& call) {
    const PetInven& pet = OwnedPet(call);
    call.Book().EquipPet(pet.no, WantsEquipped(call, call.data.petInven, pet, RuleBook::kMaxEquippedPets));
    return {};
}

BuyGodResult GodBuy(Call& call) {
    const GodInfo::GodList& god = Found(call.rules.godDict.Find(call.request.Int("god_no")), kMalformed);
    // The catalogue can hold gods numbered above kLastGodForSale; asking to buy one is refused as
    // not earned, not as malformed.
    Require(god.No <= RuleBook::kLastGodForSale, kNotEarned);
    Require(!call.data.FindGod(god.No), kAlreadyHad);
    call.Book().BuyGod(god.No, call.Afford(Currency::kCandy, god.Candy));
    return {.god_no = god.No, .count = god.Candy};
}

BuyGodResult GodLevelUp(Call& call) {
    const GodInven god = OwnedGod(call);
    const int level = call.rules.expToLevelingGod(god.exp, god.no);
    // A god at the top level is refused before its next price is looked up.
    Require(level < RuleBook::kMaxGodLevel, kLimitReached);
    const int price = LevelUpPrice(call, call.rules.GetGodExpForNextLevel(level, god.no));
    call.Book().LevelUpGod(god.no, price);
    return {.god_no = god.no, .count = price};
}

SetCommonResult GodEquip(Call& call) {
    const GodInven god = OwnedGod(call);
    // The number of god slots depends on the player's data, where pets have a fixed limit.
    call.Book().EquipGod(god.no, WantsEquipped(call, call.data.safe_godInven(), god, RuleBook::GodSlots(call.data)));
    return {};
}

}  // namespace

std::vector<Route> CompanionRoutes() {
    return {
        {&ApiEndpoints::url_saveDataPetBuy, "pet/buy", PetBuy},
        {&ApiEndpoints::url_saveDataPetLevelUp, "pet/levelup", PetLevelUp},
        {&ApiEndpoints::url_saveDataPetEquip, "pet/equip", PetEquip},
        {&ApiEndpoints::url_saveDataGodBuy, "god/buy", GodBuy},
        {&ApiEndpoints::url_saveDataGodLevelUp, "god/levelup", GodLevelUp},
        {&ApiEndpoints::url_saveDataGodEquip, "god/equip", GodEquip},
    };
}

}  // namespace server
