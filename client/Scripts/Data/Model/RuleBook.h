#pragma once

#include <array>
#include <climits>
#include <span>
#include <string_view>
#include <vector>

#include "client/Scripts/Data/Model/AppVerdata.h"
#include "client/Scripts/Data/Model/GameData.h"

// What a player skill does with the upgrades owned. The scale is the same along every axis.
struct SkillStats {
    int damage = 0;
    float coolTime = 0;  // Seconds.
    float scale = 0;
    int count = 0;
};

// What each level adds to a god's skill. At most one of the tables has entries.
struct GodGains {
    std::span<const int> damage;
    std::span<const float> duration;
};

struct GodStats {
    int damage = 0;
    int skillType = 0;
    int coolTime = 0;    // Seconds.
    float duration = 0;  // Seconds.
};

// A planet's index from 0 and a stage within it from 1; both are -1 beyond the last planet.
struct StageGroup {
    int planet = -1;
    int stage = -1;
};

struct StatBonus {
    float hp = 0;
    float speed = 0;
    float booster = 0;
};

// The catalogues and balance tables of a configuration, and everything that follows from them by arithmetic alone.
// Levels are never stored: each comes from a total and a table of cumulative thresholds whose entry i belongs to
// level i + 1. The client and the server use the same book, so they cannot disagree on a price or a level.
class RuleBook {
public:
    // The cost of the next level where there is none.
    static constexpr int kNoNextLevel = INT_MAX;
    static constexpr int kMaxGodLevel = 10;
    // Gods above this number come only from boxes, and need twice the experience.
    static constexpr int kLastGodForSale = 9;
    static constexpr int kMaxEquippedPets = 5;
    static constexpr int kMaxPetCopies = 20;
    static constexpr int kIslandClaimsPerDay = 3;
    static constexpr int kMinutesBetweenIslandClaims = 30;
    static constexpr int kCalendarDays = 9;
    static constexpr float kHpPerUserLevel = 50;
    // The randombox_type of one box. The other type is a bundle.
    static constexpr int kSingleDraw = 1;
    static constexpr std::size_t kShortestName = 3, kLongestName = 16;
    // A run that gathered fewer sugar cubes earns no video bonus.
    static constexpr int kMinCubesForVideoBonus = 100;

    static constexpr std::array<int, 2> maxStages{10, 10};
    static constexpr int maxStagesLength = DataInfo::kStageCount;
    // The number of score rewards of each stage, from stage 1.
    static constexpr std::array<int, DataInfo::kStageCount> totalStageRewards{3,  5,  6,  7,  7,  7,  8,  9,  10, 10,
                                                                              10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

    // Takes the tables of a configuration whose balance is valid.
    void LoadTables(const DataInfo::AppVerdata& configuration);

    // Levels.
    int GetMaxStatusLevel() const;
    int GetExpForStatusLevel(int level) const;
    int expToLeveling(int totalExp) const;
    float curExpToPercent(int totalExp) const;
    int expToLevelingUserExp(int totalExp) const;
    float curExpToPercentUserExp(int totalExp) const;
    int expToLevelingIsland(int totalSpentStar) const;
    int GetStarsForNextLevel(int currentLevel) const;
    int GetMaxIslandLevel() const;
    int expToLevelingPet(int totalExp) const;
    int GetPetExpForNextLevel(int currentLevel) const;
    int expToLevelingGod(int totalExp, int godNo) const;
    int GetGodExpForNextLevel(int currentLevel, int godNo) const;

    // Stat bonuses, by where they come from.
    StatBonus BonusOfStatLevels(const DataInfo::GameData& data) const;
    StatBonus BonusOfCostumes(const DataInfo::GameData& data) const;
    float HpOfUserLevel(const DataInfo::GameData& data) const;

    // Skills and gods.
    static SkillStats SkillWithUpgrades(std::string_view skilltype, const DataInfo::GameData& data);
    // Whether the user level is high enough and the upgrade before it in its chain is owned.
    bool CanLearnSkill(const DataInfo::GameData& data, const SkillInfo::SkillList& skill) const;
    GodGains StatToGodByLevelUp(int godNo, int level) const;
    GodStats StatToGodAndLevel(int godNo, int level) const;
    // Slots count from 0. GodSlots is how many gods may be equipped.
    static bool IsGodSlotOpen(const DataInfo::GameData& data, int slot);
    static int GodSlots(const DataInfo::GameData& data);

    // Stages.
    static int FullMark(int stage);
    static int StarsOnStage(int stage, int score);
    static int GetMaxStage(int planet);
    static int StagesBeforePlanet(int planet);
    static StageGroup CalculateStageGroup(int stage);
    static bool IsPlanetCleared(const DataInfo::GameData& data);
    static bool IsStageOpen(const DataInfo::GameData& data, int stage);
    // Empty for a stage without a score ladder.
    std::span<const DataInfo::RewardEntry> ScoreLadder(int stage) const;

    // The island, in sugar cubes: an hour's for a level, a minute's for pets and the total.
    int GetProductionRate(int level) const;
    float ProductionOfLevel(int level, float minutes) const;
    static float GetPetProduction(int count, int type);
    float ProductionOfPets(const DataInfo::GameData& data) const;
    float ProductionPerMinute(const DataInfo::GameData& data) const;

    static int BoxesInDraw(int randomBoxType);
    // Whether a player name holds nothing but digits and the letters A to Z, in either case.
    static bool IsPlainName(std::string_view name);

    // Prices that no table carries.
    static int StatUpgradePrice(int level);        // Sugar cubes.
    static int ExchangePrice(int exchangeType);    // Souls.
    static int RandomBoxPrice(int randomBoxType);  // Souls.
    int PetCopyPrice(int petNo) const;             // Stars.

    ClothInfo::ClothData clothDataClass;
    PetInfo::PetData petDataClass;
    GodInfo::GodData godDataClass;
    SkillInfo::SkillData skillDataClass;
    QuestDailyInfo::QuestDailyData questDailyDataClass;
    AchievementInfo::AchievementData achievementDataClass;

    DataInfo::Dictionary<ClothInfo::ClothList, &ClothInfo::ClothList::No> clothDict;
    DataInfo::Dictionary<PetInfo::PetList, &PetInfo::PetList::No> petDict;
    DataInfo::Dictionary<GodInfo::GodList, &GodInfo::GodList::No> godDict;
    DataInfo::Dictionary<GodInfo::GodList, &GodInfo::GodList::SkillId> godDictSkill;
    DataInfo::Dictionary<SkillInfo::SkillList, &SkillInfo::SkillList::No> skillDict;
    DataInfo::Dictionary<QuestDailyInfo::QuestDailyList, &QuestDailyInfo::QuestDailyList::No> questDailyDict;
    DataInfo::Dictionary<AchievementInfo::AchievementList, &AchievementInfo::AchievementList::AchievementId>
        achievementDict;

    int ItemSpawnStarPercent = 0;
    std::vector<int> expForStatusLevelUp;
    std::vector<int> expForIslandLevelUp;
    std::vector<int> IslandMakeCubePerHour;
    std::vector<int> expForPetLevelUp;
    std::vector<int> expForGodLevelUp;
    std::vector<int> expForLevelUp;
    std::vector<int> statusDamageByLevel_3God_Once_Damage;
    std::vector<int> statusDamageByLevel_3God_Loop_Damage;
    std::vector<float> statusDurationByLevel_3God_Buff_Duration;
    std::vector<int> statusDamageByLevel_4God_Once_Damage;
    std::vector<int> statusDamageByLevel_4God_Loop_Damage;
    std::vector<float> statusDurationByLevel_4God_Buff_Duration;
    std::vector<DataInfo::ScoreStageRewardTable> scoreStageRewardTable;
    std::vector<int> exchangeRatioCube;
    std::vector<int> exchangeRatioCandy;

    // Minutes. The days of the calendar, the quests and the island change at midnight at this offset.
    int GetServerUtcOffset = 0;
};
