#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The rows of the six catalogues and the balance tables, which the server sends at start-up.

namespace ClothInfo {
struct ClothList {
    int No = 0;
    int Candy = 0;
    float Hp = 0;
    float Speed = 0;
    float Booster = 0;
};
struct ClothData {
    std::vector<ClothList> clothData;
};
}  // namespace ClothInfo

namespace PetInfo {
// Pets of this Type produce twice as much on the island.
inline constexpr int kRareType = 1;

struct PetList {
    int No = 0;
    int Candy = 0;
    int Type = 0;
};
struct PetData {
    std::vector<PetList> petData;
};
}  // namespace PetInfo

namespace GodInfo {
enum SkillKind { kOnceDamage = 0, kLoopDamage = 1, kBuff = 2 };

struct GodList {
    int No = 0;
    int Grade = 0;
    int Candy = 0;
    int SkillId = 0;
    int Damage = 0;
    int SkillType = 0;        // A SkillKind.
    int SkillCoolTime = 0;    // Seconds.
    float SkillDuration = 0;  // Seconds.
    int Attribute = 0;
};
struct GodData {
    std::vector<GodList> godData;
};
}  // namespace GodInfo

namespace SkillInfo {
struct SkillList {
    int No = 0;  // The hundreds name the skill, the rest is the step in its chain.
    int Cube = 0;
    int LevelRequire = 0;
};
struct SkillData {
    std::vector<SkillList> skillData;
};
}  // namespace SkillInfo

namespace QuestDailyInfo {
struct QuestDailyList {
    int No = 0;
    int QuestCount = 0;  // The goal.
    int MaxCount = 0;    // The number of steps in which progress is shown.
    int RewardType = 0;
    int RewardCount = 0;
    int ThumbType = 0;
};
struct QuestDailyData {
    std::vector<QuestDailyList> questDailyData;
};
}  // namespace QuestDailyInfo

namespace AchievementInfo {
inline constexpr int kEndOfChain = -1;

struct AchievementList {
    int AchievementId = 0;
    int GoalCount = 0;
    int RewardType = 0;
    int RewardCount = 0;
    std::string Category;
    int NextAchievementId = 0;
};
struct AchievementData {
    std::vector<AchievementList> achievementData;
};
}  // namespace AchievementInfo

namespace DataInfo {

struct RewardEntry {
    int score = 0;
    int candy = 0;
};

struct ScoreStageRewardTable {
    int stage = 0;
    std::vector<RewardEntry> rewards;
};

// The balance tables as they arrive. A table that was not sent differs from one that is empty.
struct GameBalanceData {
    bool IsValid() const;

    int ItemSpawnStarPercent = 0;
    std::optional<std::vector<int>> expForStatusLevelUp;
    std::optional<std::vector<int>> expForIslandLevelUp;
    std::optional<std::vector<int>> IslandMakeCubePerHour;
    std::optional<std::vector<int>> expForPetLevelUp;
    std::optional<std::vector<int>> expForGodLevelUp;
    std::optional<std::vector<int>> expForLevelUp;
    std::vector<int> skillTable;
    std::optional<std::vector<int>> status3God_Once_Damage;
    std::optional<std::vector<int>> status3God_Loop_Damage;
    std::optional<std::vector<float>> status3God_Buff_Duration;
    std::optional<std::vector<int>> status4God_Once_Damage;
    std::optional<std::vector<int>> status4God_Loop_Damage;
    std::optional<std::vector<float>> status4God_Buff_Duration;
    std::optional<std::vector<ScoreStageRewardTable>> scoreStageRewardTable;
    std::vector<int> exchangeRatioCube;
    std::vector<int> exchangeRatioCandy;
};

// A catalogue's rows by key, iterated in the order they were sent. Of two rows with one key the first holds.
template <class Row, int Row::*Key>
class Dictionary {
public:
    Dictionary() = default;
    explicit Dictionary(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            if (!Find(row.*Key)) rows_.push_back(row);
        }
    }

    // Null for a key that the catalogue lacks.
    const Row* Find(int key) const {
        for (const Row& row : rows_) {
            if (row.*Key == key) return &row;
        }
        return nullptr;
    }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<Row> rows_;
};

}  // namespace DataInfo
