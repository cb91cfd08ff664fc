/*
 * Applies the rule book's arithmetic to the held game data. Most methods need a signed-in player,
 * because value() throws when there is no game data; the two production figures have a fallback
 * instead. The bonus methods also leave their parts in fields for others to read.
 */
#include "client/Scripts/Data/DataManager.h"
#include "client/Scripts/Data/Model/Ledger.h"

// Parts of 10, 5 and 20 give 35; the base userHp is not included. The first line's value() is the
// check that lets the later ones dereference freely.
float DataManager::addAbilityHp() {
    hpsumByHpLevel = BonusOfStatLevels(_gameData.value()).hp;
    hpsumByCharacter = BonusOfCostumes(*_gameData).hp;
    hpsumByLevel = HpOfUserLevel(*_gameData);
    return hpsumByHpLevel + hpsumByCharacter + hpsumByLevel;
}

float DataManager::addAbilitySpeed() {
    speedsumBySpeedLevel = BonusOfStatLevels(_gameData.value()).speed;
    speedsumByCharacter = BonusOfCostumes(*_gameData).speed;
    return speedsumBySpeedLevel + speedsumByCharacter;
}

float DataManager::addAbilityBooster() {
    boostersumByBoosterLevel = BonusOfStatLevels(_gameData.value()).booster;
    boostersumByCharacter = BonusOfCostumes(*_gameData).booster;
    return boostersumByBoosterLevel + boostersumByCharacter;
}

SkillStats DataManager::SkillUpgradeByGrade(std::string_view skilltype) const {
    return SkillWithUpgrades(skilltype, _gameData.value());
}

int DataManager::GetStageFullNumber(int stageInPlanet) const {
    // With 30 stages before the player's planet, its stage 1 is number 31.
    return StagesBeforePlanet(_gameData.value().planet) + stageInPlanet;
}

bool DataManager::IsStageWithinMax() const { return IsPlanetCleared(_gameData.value()); }

int DataManager::IsStageAvailablePlay(int currentStage) const { return IsStageOpen(_gameData.value(), currentStage); }

float DataManager::addIslandGetAvailCube(float idleTimeInMinutes) const {
    // Without game data the island counts as level 1.
    return ProductionOfLevel(_gameData ? expToLevelingIsland(_gameData->safe_spentStarIsland()) : 1, idleTimeInMinutes);
}

float DataManager::GetPetProductionTotal() const { return _gameData ? ProductionOfPets(*_gameData) : 1; }

float DataManager::GetTotalProductionMinuite() const { return addIslandGetAvailCube(1) + GetPetProductionTotal(); }

// The stock, the rate change and the elapsed minutes below all use the device's clock. Moving only
// one of them to the server's time would mix two clocks.
float DataManager::CalculateTotalCube() { return Ledger(*this, _gameData.value()).IslandStock(DeviceTime()); }

void DataManager::UpdateProductionRate(float newProductionCubePerMinute) {
    Ledger(*this, _gameData.value()).SetIslandRate(newProductionCubePerMinute, DeviceTime());
}

float DataManager::IslandRewardedTimeBetweenCurrentTime() const {
    return TimeStamp::MinutesSince(_gameData.value().islandCubeGetTime, DeviceTime());
}
