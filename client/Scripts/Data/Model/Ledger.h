#pragma once

#include <string_view>

#include "client/Scripts/Data/Model/Quests.h"
#include "client/Scripts/Data/Model/Replies.h"
#include "client/Scripts/Data/Model/RuleBook.h"
#include "client/Scripts/Data/Model/TimeStamp.h"

// One of the three stats that sugar cubes raise.
struct Stat {
    // The stat called "life", "speed" or "booster", or null.
    static const Stat* Named(std::string_view expType);

    int Exp(const DataInfo::GameData& data) const { return (data.*get)(); }

    std::string_view expType;
    std::string_view achievementCategory;
    int (DataInfo::GameData::*get)() const;
    void (DataInfo::GameData::*set)(int);
};

// Books what the server has granted in a player's game data: currencies, inventories and records together.
// The server books an action once it has checked it, and the client books the reply with the same code, so the two
// copies stay equal. A ledger decides nothing, and is made for the moment: it only refers to the book and the data.
// An action that counts for quests gives back its tally, for QuestManager or the server's Call to count.
class Ledger {
public:
    Ledger(const RuleBook& rules, DataInfo::GameData& data) : rules_(rules), data_(data) {}

    // What a new account owns.
    static DataInfo::GameData StarterData(const RuleBook& rules);

    [[nodiscard]] Quests::Tally FinishStage(int stage, bool cleared, const DataInfo::GameDataResult& result);
    void ClaimStageReward(int stage, int step, int candy);
    // To the first stage of the next planet, and from the last planet to the first.
    void MoveToNextPlanet();

    [[nodiscard]] Quests::Tally UpgradeStat(const Stat& stat, int price);
    void BuySkill(int no, int price);
    void BuyCloth(int no, int price);
    // Taking a costume off puts costume 0 on.
    void EquipCloth(int no, bool equip);

    // A pet or god that is already owned keeps its row.
    void BuyPet(int no, int price);
    void LevelUpPet(int no, int price);
    void EquipPet(int no, bool equip);
    void BuyGod(int no, int price);
    void LevelUpGod(int no, int price);
    void EquipGod(int no, bool equip);
    void OpenBox(const DataInfo::RandomBoxLog& box);

    // Moves the calendar on by a day. The reward is the caller's to credit.
    void MarkCalendarClaimed(TimeStamp::Time now);

    // The cubes waiting on the island: at most an hour's production.
    float IslandStock(TimeStamp::Time now);
    // Banks the stock made so far and goes on at the new rate.
    void SetIslandRate(float cubesPerMinute, TimeStamp::Time now);
    [[nodiscard]] Quests::Tally ClaimIslandProduction(const DataInfo::GetIslandProductionResult& result);
    [[nodiscard]] Quests::Tally CollectIslandStars(int count);
    void LevelUpIsland(int price, TimeStamp::Time now);
    void AddPetCopy(int no, int price, TimeStamp::Time now);

private:
    const RuleBook& rules_;
    DataInfo::GameData& data_;
};
