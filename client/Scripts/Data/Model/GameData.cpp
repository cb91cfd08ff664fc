#include "client/Scripts/Data/Model/GameData.h"

namespace DataInfo {
namespace {

int StageRecord(const std::array<int, kStageCount>& records, int stageNumber) {
    return stageNumber >= 1 && stageNumber <= kStageCount ? records[stageNumber - 1] : 0;
}

}  // namespace

void GameData::safe_godInven(const std::vector<GodInven>& value) {
    for (const GodInven& row : value) {
        const auto [place, isNew] = _godInvenDict.emplace(row.no, _godInven.size());
        (isNew ? _godInven.emplace_back() : _godInven[place->second]) = row;
    }
}

std::optional<GodInven> GameData::FindGod(int no) const {
    const auto place = _godInvenDict.find(no);
    return place != _godInvenDict.end() ? std::optional(_godInven[place->second]) : std::nullopt;
}

bool GameData::IsCleared(int stageNumber) const { return StageRecord(stageClear, stageNumber) == 1; }

int GameData::BestScore(int stageNumber) const { return StageRecord(stageBestScore, stageNumber); }

void GameData::OnBeforeSerialize() {
    serialised_ = {.userSugar = _userSugar,
                   .userCandy = _userCandy,
                   .userStar = _userStar,
                   .userSoul = _userSoul,
                   .spentStarIsland = _spentStarIsland,
                   .userExp = _userExp,
                   .userHpLevelExp = _userHpLevelExp,
                   .userSpeedLevelExp = _userSpeedLevelExp,
                   .userBoosterLevelExp = _userBoosterLevelExp,
                   .godInven = _godInven};
}

void GameData::OnAfterDeserialize() {
    _userSugar = serialised_.userSugar;
    _userCandy = serialised_.userCandy;
    _userStar = serialised_.userStar;
    _userSoul = serialised_.userSoul;
    _spentStarIsland = serialised_.spentStarIsland;
    _userExp = serialised_.userExp;
    _userHpLevelExp = serialised_.userHpLevelExp;
    _userSpeedLevelExp = serialised_.userSpeedLevelExp;
    _userBoosterLevelExp = serialised_.userBoosterLevelExp;
    _godInven.clear();
    _godInvenDict.clear();
    safe_godInven(serialised_.godInven);
    ClearSensitiveData();
}

void GameData::ClearSensitiveData() { serialised_ = {}; }

}  // namespace DataInfo
