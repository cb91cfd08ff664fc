#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace DataInfo {

inline constexpr int kStageCount = 20;

// The stamp of something that has never happened: far enough back for every daily reset to be due.
inline constexpr const char* kDefaultStamp = "2025-01-01 00:00:00";

struct GodInven {
    int no = 0;
    int exp = 0;
    int awakening = 0;
    bool equip = false;
    bool operator==(const GodInven&) const = default;
};

struct PetInven {
    int no = 0;
    int exp = 0;
    int count = 1;  // Copies on the island.
    bool equip = false;
    bool operator==(const PetInven&) const = default;
};

struct ClothInven {
    int no = 0;
    bool equip = false;
    bool operator==(const ClothInven&) const = default;
};

struct SkillInven {
    int no = 0;
    int awakening = 0;
    bool equip = false;
    bool auto_ = false;
    bool operator==(const SkillInven&) const = default;
};

struct StageRewarded {
    int stage = 1;
    int no = 0;        // The step of the stage's score ladder.
    int rewarded = 0;  // 1 once claimed.
    bool operator==(const StageRewarded&) const = default;
};

struct QuestDailyInven {
    int no = 0;
    int count = 0;
    bool rewarded = false;
    bool operator==(const QuestDailyInven&) const = default;
};

struct AchievementProgress {
    int achievementId = 0;
    int currentCount = 0;
    bool rewarded = false;
    bool operator==(const AchievementProgress&) const = default;
};

// The first row of an inventory with that number, or null.
template <class Rows>
auto FindRow(Rows& rows, int no) -> decltype(rows.data()) {
    for (auto& row : rows) {
        if (row.no == no) return &row;
    }
    return nullptr;
}

// Whether one more of the rows may be equipped; a row that already is may always be sent again.
template <class Rows>
bool HasRoomToEquip(const Rows& rows, const typename Rows::value_type& row, int limit) {
    return row.equip || std::ranges::count(rows, true, &Rows::value_type::equip) < limit;
}

// The values of GameData that have accessors, as they stand in its JSON form.
struct SensitiveData {
    int userSugar = 0;
    int userCandy = 0;
    int userStar = 0;
    int userSoul = 0;
    int spentStarIsland = 0;
    int userExp = 0;
    int userHpLevelExp = 0;
    int userSpeedLevelExp = 0;
    int userBoosterLevelExp = 0;
    std::vector<GodInven> godInven;
};

// The player's whole game state. The server owns it and sends it at sign-in; the client keeps a working copy and
// changes it as replies come in. Currencies, experience and gods are reached only through the safe_ accessors, and
// pass through a separate serialised copy on their way to and from JSON.
class GameData {
public:
    int safe_userSugar() const { return _userSugar; }
    void safe_userSugar(int value) { _userSugar = value; }
    int safe_userCandy() const { return _userCandy; }
    void safe_userCandy(int value) { _userCandy = value; }
    int safe_userStar() const { return _userStar; }
    void safe_userStar(int value) { _userStar = value; }
    int safe_userSoul() const { return _userSoul; }
    void safe_userSoul(int value) { _userSoul = value; }
    int safe_spentStarIsland() const { return _spentStarIsland; }
    void safe_spentStarIsland(int value) { _spentStarIsland = value; }
    int safe_userExp() const { return _userExp; }
    void safe_userExp(int value) { _userExp = value; }
    int safe_userHpLevelExp() const { return _userHpLevelExp; }
    void safe_userHpLevelExp(int value) { _userHpLevelExp = value; }
    int safe_userSpeedLevelExp() const { return _userSpeedLevelExp; }
    void safe_userSpeedLevelExp(int value) { _userSpeedLevelExp = value; }
    int safe_userBoosterLevelExp() const { return _userBoosterLevelExp; }
    void safe_userBoosterLevelExp(int value) { _userBoosterLevelExp = value; }

    // Copies of the owned gods, in the order they were gained.
    std::vector<GodInven> safe_godInven() const { return _godInven; }
    // Merges the rows by number. No god is ever removed.
    void safe_godInven(const std::vector<GodInven>& value);
    std::optional<GodInven> FindGod(int no) const;

    // False, and 0, for a stage that does not exist.
    bool IsCleared(int stageNumber) const;
    int BestScore(int stageNumber) const;

    // The hooks of the JSON writer and reader.
    void OnBeforeSerialize();
    void OnAfterDeserialize();
    void ClearSensitiveData();

    int tutorial = 0;
    int planet = 0;
    int stage = 1;     // The highest stage reached.
    int curstage = 1;  // The last stage played.
    int userAge = 0;
    int totalScore = 0;
    int userCharaterType = 0;

    int totalSugar = 0;
    int spentSugar = 0;
    int totalCandy = 0;
    int spentCandy = 0;
    int totalStar = 0;
    int spentStar = 0;
    int totalSoul = 0;
    int spentSoul = 0;

    int killMonsterTotal = 0;
    int killBossTotal = 0;
    int collectCubeTotal = 0;
    int collectCandyTotal = 0;
    int collectStarTotal = 0;
    int collectSoulTotal = 0;

    std::vector<ClothInven> clothInven;
    std::vector<PetInven> petInven;
    std::vector<SkillInven> skillInven;

    // Indexed by the stage number minus one.
    std::array<int, kStageCount> stageBestScore{};
    std::array<int, kStageCount> stageClear{};
    std::vector<StageRewarded> rewardCompleteMode1;

    std::string dailyReward = kDefaultStamp;
    int dailyDay = 1;

    std::string islandCubeGetTime = kDefaultStamp;
    int islandCubeGetCount = 0;
    int islandCubeGetCountTotal = 0;
    float islandProductionCubeCount = 0;  // Cubes banked at islandLastUpdateTime.
    int islandProductionCubeTotal = 0;
    std::string islandLastUpdateTime = kDefaultStamp;
    float islandLastCubePerMinute = 0;

    std::vector<QuestDailyInven> questDailyInven;
    std::string lastDailyQuestResetTime;
    std::vector<AchievementProgress> achievementProgress;
    std::string serverCurrentTime;

private:
    friend struct GameDataCodec;

    SensitiveData serialised_;
    int _userSugar = 0;
    int _userCandy = 0;
    int _userStar = 0;
    int _userSoul = 0;
    int _spentStarIsland = 0;
    int _userExp = 0;
    int _userHpLevelExp = 0;
    int _userSpeedLevelExp = 0;
    int _userBoosterLevelExp = 0;
    std::vector<GodInven> _godInven;
    std::map<int, std::size_t> _godInvenDict;  // Each god's place in _godInven, by its number.
};

}  // namespace DataInfo
