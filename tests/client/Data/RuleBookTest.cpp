/*
 * Runs the game's rules on small hand-made tables, so that every expected number can be worked out
 * by hand. RuleBook turns totals into levels, bonuses and stars, Ledger applies stages and island
 * production to the player's GameData, and Quests and Currency change that record under their own
 * limits. The fixture shares one record among them, so a test sets up data first and then calls
 * the rules, and later steps build on what earlier ones stored. The choice of language is tested
 * separately at the end.
 */
#include <gtest/gtest.h>

#include "client/Scripts/Data/Model/Currency.h"
#include "client/Scripts/Data/Model/Ledger.h"
#include "client/Scripts/Data/Model/Quests.h"
#include "client/Scripts/Lib/LocalizationManager.h"

using namespace DataInfo;

namespace {

class RuleBookTest : public testing::Test {
protected:
    // The experience curves set here share the same three levels, starting at totals of 0, 100 and
    // 300. Costume 1 is entered twice on purpose, and achievement 101 names 102 as its successor,
    // while 102 ends the chain with -1.
    RuleBookTest() {
        rules.expForStatusLevelUp = rules.expForLevelUp = rules.expForGodLevelUp =
            rules.expForIslandLevelUp = {0, 100, 300};
        rules.statusDamageByLevel_3God_Once_Damage = {1, 2, 4};
        rules.clothDict = decltype(rules.clothDict)({{.No = 1, .Hp = 10}, {.No = 1, .Hp = 99}, {.No = 2, .Hp = 5}});
        rules.godDict =
            decltype(rules.godDict)({{.No = 0, .Grade = 2, .Damage = 50}, {.No = 1, .Grade = 3, .Damage = 50}});
        rules.questDailyDict = decltype(rules.questDailyDict)({{.No = 2, .QuestCount = 100}});
        rules.achievementDict =
            decltype(rules.achievementDict)({{102, 50, 0, 0, "MonsterKill", -1}, {101, 10, 0, 0, "MonsterKill", 102}});
    }

    RuleBook rules;
    GameData data;
    // This has to stay below rules and data, since members are constructed in order of
    // declaration. Tests change data afterwards, and the ledger works with the changed values.
    Ledger ledger{rules, data};
};

TEST_F(RuleBookTest, LevelsFollowFromTotals) {
    // Level 2 runs from 100 to 300, so a total of 200 is (200 - 100) / 200, or 50 percent of the
    // way. Totals beyond the last threshold stay at level 3 and count as full.
    for (const auto& [exp, level, percent] :
         {std::tuple(0, 1, 0), {99, 1, 99}, {100, 2, 0}, {200, 2, 50}, {5000, 3, 100}}) {
        EXPECT_EQ(rules.expToLeveling(exp), level);
        EXPECT_FLOAT_EQ(rules.curExpToPercent(exp), percent);
    }
    // With a second argument of 10 the first step costs 200 instead of the table's 100, so 150 is
    // still level 1.
    EXPECT_EQ(rules.expToLevelingGod(150, 10), 1);
    EXPECT_EQ(rules.GetGodExpForNextLevel(1, 10), 200);
    EXPECT_EQ(rules.GetStarsForNextLevel(3), RuleBook::kNoNextLevel);
}

TEST_F(RuleBookTest, StatLevelsGiveTheirBonusesUpToTheTop) {
    // Twenty-two stat levels, 100 experience apart: the bonuses end at level 20.
    rules.expForStatusLevelUp.clear();
    for (int level = 1; level <= 22; ++level) rules.expForStatusLevelUp.push_back(100 * (level - 1));
    // The thresholds are 0, 100, 200 and so on up to 2100. Speed is a factor that grows by 0.1 a
    // level, giving 2.9 at level 20. From level 21 on, the bonuses fall back to their neutral
    // values, 0 for hp and booster and 1 for speed, although the level itself keeps rising to 22.
    for (const auto& [exp, level, hp, speed, booster] : {std::tuple(0, 1, 0.0f, 1.0f, 0.0f),
                                                         {99, 1, 0.0f, 1.0f, 0.0f},
                                                         {100, 2, 5.0f, 1.1f, 0.3f},
                                                         {1800, 19, 810.0f, 2.8f, 12.6f},
                                                         {1999, 20, 900.0f, 2.9f, 13.8f},
                                                         {2000, 21, 0.0f, 1.0f, 0.0f},
                                                         {90000, 22, 0.0f, 1.0f, 0.0f}}) {
        data.safe_userHpLevelExp(exp);
        data.safe_userSpeedLevelExp(exp);
        data.safe_userBoosterLevelExp(exp);
        const StatBonus bonus = rules.BonusOfStatLevels(data);
        EXPECT_EQ(rules.expToLeveling(exp), level) << exp;
        EXPECT_FLOAT_EQ(bonus.hp, hp) << exp;
        EXPECT_FLOAT_EQ(bonus.speed, speed) << exp;
        EXPECT_FLOAT_EQ(bonus.booster, booster) << exp;
    }
    EXPECT_FLOAT_EQ(rules.curExpToPercent(2050), 50);
    EXPECT_FLOAT_EQ(rules.curExpToPercent(2100), 100) << "the last level is full";
}

TEST_F(RuleBookTest, UserLevelsAndPetsFollowTheirCurves) {
    // Each level above the first is worth 50 hp. At 250 the player is (250 - 100) / 200, or 75
    // percent, through level 2.
    for (const auto& [exp, level, percent, hp] : {std::tuple(0, 1, 0.0f, 0.0f),
                                                  {50, 1, 50.0f, 0.0f},
                                                  {100, 2, 0.0f, 50.0f},
                                                  {250, 2, 75.0f, 50.0f},
                                                  {300, 3, 100.0f, 100.0f}}) {
        data.safe_userExp(exp);
        EXPECT_EQ(rules.expToLevelingUserExp(exp), level) << exp;
        EXPECT_FLOAT_EQ(rules.curExpToPercentUserExp(exp), percent) << exp;
        EXPECT_FLOAT_EQ(rules.HpOfUserLevel(data), hp) << exp;
    }
    // Production is the count times 1 a minute, or times 2 for the rare type. It holds for counts
    // from 1 to 20; a count outside that range produces nothing, rather than being clamped to the
    // nearest end.
    for (const auto& [count, type, perMinute] : {std::tuple(0, 0, 0.0f),
                                                 {1, 0, 1.0f},
                                                 {20, 0, 20.0f},
                                                 {21, 0, 0.0f},
                                                 {1, PetInfo::kRareType, 2.0f},
                                                 {20, PetInfo::kRareType, 40.0f},
                                                 {-1, PetInfo::kRareType, 0.0f}}) {
        EXPECT_FLOAT_EQ(RuleBook::GetPetProduction(count, type), perMinute) << count << ' ' << type;
    }
}

TEST_F(RuleBookTest, GapsInTheTablesDoNoHarm) {
    data.clothInven = {{1}, {2}, {77}};
    EXPECT_EQ(rules.BonusOfCostumes(data).hp, 15) << "the first of two rows holds, and an unknown costume adds nothing";
    // The fixture fills the damage table for grade 3 only, so the god of grade 2 stays at 50. The
    // table's steps add up: level 2 gives 50 + 1 + 2 = 53, and level 10 stops at the end of the
    // table with 50 + 1 + 2 + 4 = 57. An unknown god yields 0.
    EXPECT_EQ(rules.StatToGodAndLevel(0, 2).damage, 50);
    EXPECT_EQ(rules.StatToGodAndLevel(1, 2).damage, 53);
    EXPECT_EQ(rules.StatToGodAndLevel(1, 10).damage, 57);
    EXPECT_EQ(rules.StatToGodAndLevel(77, 1).damage, 0);
    // The fixture sets up neither of these tables: a missing rate reads as 0 and a missing curve
    // as level 1.
    EXPECT_EQ(rules.GetProductionRate(2), 0);
    EXPECT_EQ(rules.expToLevelingPet(500), 1);
}

TEST_F(RuleBookTest, UpgradesAddToTheirOwnSkill) {
    // All seven upgrades are owned at once, so each result also shows that those of the other
    // skills were left out.
    for (const int no : {100, 101, 102, 103, 104, 200, 203}) data.skillInven.push_back({no});
    EXPECT_EQ(RuleBook::SkillWithUpgrades("Missile", data).damage, 30);
    EXPECT_EQ(RuleBook::SkillWithUpgrades("Missile", data).count, 5);
    // EXPECT_EQ compares exactly, so the expected value is written as the float subtraction
    // itself; a literal 1.4f could differ in its last bit.
    EXPECT_EQ(RuleBook::SkillWithUpgrades("GuideMissile", data).coolTime, 1.7f - 0.3f);
    EXPECT_EQ(RuleBook::SkillWithUpgrades("Attack", data).damage, 30);
    EXPECT_EQ(RuleBook::SkillWithUpgrades("Dance", data).coolTime, 30);
}

TEST_F(RuleBookTest, StarsAndPlanetsHaveTheirBoundaries) {
    // A score on a threshold already earns the higher count, as 4999 and 5000 show. The thresholds
    // also depend on the stage: 60000 is worth three stars on stage 14 but two on stage 15.
    for (const auto& [stage, score, stars] :
         {std::tuple(3, 0, 0), {3, 4999, 1}, {3, 5000, 2}, {3, 10000, 3}, {14, 60000, 3}, {15, 60000, 2}}) {
        EXPECT_EQ(RuleBook::StarsOnStage(stage, score), stars) << stage << ' ' << score;
    }
    // Planets count from 0 and hold ten stages each, which count from 1. A stage past the second
    // planet gives -1 for both.
    for (const auto& [stage, planet, within] : {std::tuple(10, 0, 10), {11, 1, 1}, {21, -1, -1}}) {
        EXPECT_EQ(RuleBook::CalculateStageGroup(stage).planet, planet);
        EXPECT_EQ(RuleBook::CalculateStageGroup(stage).stage, within);
    }
}

TEST_F(RuleBookTest, TheIslandHoldsAnHourAndNeverRunsBackwards) {
    data.islandProductionCubeCount = 10;
    data.islandLastCubePerMinute = 2;
    // The record's default time serves as the starting point, so it has to be a stamp that Parse
    // accepts.
    const TimeStamp::Time banked = *TimeStamp::Parse(data.islandLastUpdateTime);
    // Thirty minutes at 2 a minute add 60 to the banked 10. The limit is an hour's production,
    // 120, and it applies to the whole stock, so 300 minutes give 120 and not 130. A clock set
    // back adds nothing and takes nothing away.
    for (const auto& [minutes, stock] : {std::pair(30, 70), {300, 120}, {-300, 10}}) {
        EXPECT_EQ(ledger.IslandStock(banked + std::chrono::minutes(minutes)), stock);
    }
    data.islandLastUpdateTime = "never";
    EXPECT_EQ(ledger.IslandStock(banked), 10);
}

TEST_F(RuleBookTest, CurrenciesNeitherWrapNorGoBelowZero) {
    // The second credit would overflow an int and has to stop at INT_MAX, while a negative credit
    // must not work as a withdrawal.
    for (int i = 0; i < 2; ++i) Currency::Credit(data, Currency::kCandy, INT_MAX);
    Currency::Credit(data, Currency::kCandy, -5);
    EXPECT_EQ(data.safe_userCandy(), INT_MAX);
    Currency::Spend(data, Currency::kSoul, 5);
    EXPECT_EQ(data.safe_userSoul(), 0);
}

TEST_F(RuleBookTest, WhatIsEarnedAfterMidnightCountsForTheNewDay) {
    // At 540 minutes ahead of UTC the day changes at 15:00 UTC, so the two times below are the
    // last second of one day and the first of the next.
    rules.GetServerUtcOffset = 540;
    data.lastDailyQuestResetTime = "2025-01-01 00:00:00";
    data.serverCurrentTime = "2025-01-01 14:59:59";
    for (const int cubes : {40, 70}) Quests::AddToDaily(rules, data, 2, cubes);
    EXPECT_TRUE(Quests::CanClaimDaily(rules, data, 2));

    data.serverCurrentTime = "2025-01-01 15:00:00";
    // Adding has to start the new day by itself: the result is 5, not 115. The reset that follows
    // must then see that the day has already changed and leave the 5 alone.
    Quests::AddToDaily(rules, data, 2, 5);
    Quests::ResetDailyIfDue(rules, data);
    EXPECT_EQ(data.questDailyInven, (std::vector<QuestDailyInven>{{2, 5}}));
}

TEST_F(RuleBookTest, ProgressMovesAlongAnAchievementChain) {
    // FinishStage reports running totals, not the gain from one stage, and SetProgress stores the
    // total it is given. After 12 and 18 kills the second report therefore says 30.
    const auto kill = [&](int monsters) {
        for (const auto& [category, total] : ledger.FinishStage(1, false, {.killMonsterCount = monsters}).achievements)
            Quests::SetProgress(rules, data, category, total);
    };
    kill(12);
    EXPECT_EQ(Quests::Pending(rules, data), (std::vector<AchievementProgress>{{101, 12}}));
    Quests::MarkAchievementClaimed(rules, data, 101);
    kill(18);
    // Achievement 102 belongs to another category, so this call must leave its 30 alone. That is
    // short of the 50 it needs, and 101 is already claimed, so nothing is left to claim.
    Quests::SetProgress(rules, data, "LevelUp", 7, 102);
    EXPECT_EQ(data.achievementProgress, (std::vector<AchievementProgress>{{101, 12, true}, {102, 30}}));
    EXPECT_FALSE(Quests::AnyClaimable(rules, data));
}

TEST(Localization, ChoosesByCountryAndThenByDevice) {
    // Case does not matter, and a country without a language of its own gets English. The code
    // "un" gives no answer at all, which leaves the choice to the device.
    for (const auto& [country, language] : {std::pair("mx", "ES_LA"), {"ES", "ES"}, {"PT", "PT_BR"}, {"RU", "EN"}}) {
        EXPECT_EQ(LocalizationManager::LanguageOfCountry(country), language);
    }
    EXPECT_EQ(LocalizationManager::LanguageOfCountry("un"), std::nullopt);
    // The region counts as well as the language: es-mx and es differ. An empty language name must
    // not matter when the locale tag is enough.
    const std::pair<engine::DeviceLocale, const char*> devices[] = {{{"es-mx", "Spanish"}, "ES_LA"},
                                                                    {{"es", "Spanish"}, "ES"},
                                                                    {{"pt-PT", "Portuguese"}, "PT_BR"},
                                                                    {{"ko-KR", ""}, "KR"},
                                                                    {{"nl-NL", "Dutch"}, "EN"}};
    for (const auto& [device, language] : devices) EXPECT_EQ(LocalizationManager::LanguageOfDevice(device), language);
}

}  // namespace
