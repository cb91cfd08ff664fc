/*
 * Raises a stat, sells skills and clothes, and puts clothes on or off. Each handler first turns
 * the request's name or number into a stat, a catalogue entry or an inventory row, then checks the
 * player's state, and books the change through call.Book() last. Buying looks in the rulebook's
 * catalogue, while equipping looks in the player's own inventory.
 */
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

using namespace DataInfo;

SetCommonResult StatLevelUp(Call& call) {
    const Stat& stat = Found(Stat::Named(call.request.Text("expType")), kMalformed);
    // The level follows from the stat's experience and in turn sets the price, so it is the level
    // before the upgrade that decides the cost.
    const int level = call.rules.expToLeveling(stat.Exp(call.data));
    Require(level < call.rules.GetMaxStatusLevel(), kLimitReached);
    call.Count(call.Book().UpgradeStat(stat, call.Afford(Currency::kSugar, RuleBook::StatUpgradePrice(level))));
    return {};
}

BuySkillLevelUpResult SkillBuy(Call& call) {
    const SkillInfo::SkillList& skill = Found(call.rules.skillDict.Find(call.request.Int("skill_no")), kMalformed);
    Require(!FindRow(call.data.skillInven, skill.No), kAlreadyHad);
    Require(call.rules.CanLearnSkill(call.data, skill), kNotEarned);
    call.Book().BuySkill(skill.No, call.Afford(Currency::kSugar, skill.Cube));
    // The count in the reply is the price in sugar, not a number of skills.
    return {.skill_no = skill.No, .count = skill.Cube};
}

BuyClothResult ClothBuy(Call& call) {
    const ClothInfo::ClothList& cloth = Found(call.rules.clothDict.Find(call.request.Int("cloth_no")), kMalformed);
    Require(!FindRow(call.data.clothInven, cloth.No), kAlreadyHad);
    call.Book().BuyCloth(cloth.No, call.Afford(Currency::kCandy, cloth.Candy));
    return {.cloth_no = cloth.No, .count = cloth.Candy};
}

SetCommonResult ClothEquip(Call& call) {
    const ClothInven& cloth = Found(FindRow(call.data.clothInven, call.request.Int("cloth_no")), kNotOwned);
    call.Book().EquipCloth(cloth.no, call.request.Flag("equip"));
    return {};
}

}  // namespace

std::vector<Route> CharacterRoutes() {
    return {
        {&ApiEndpoints::url_saveDataStatusLevelUp, "character/stat", StatLevelUp},
        {&ApiEndpoints::url_saveDataSkillLevelUp, "character/skill", SkillBuy},
        {&ApiEndpoints::url_saveDataClothBuy, "cloth/buy", ClothBuy},
        {&ApiEndpoints::url_saveDataClothEquip, "cloth/equip", ClothEquip},
    };
}

}  // namespace server
