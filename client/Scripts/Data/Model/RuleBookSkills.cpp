/*
 * Works out what skills and gods do at the player's progress, and which of them are open. A player
 * skill starts from a base row and gains the sum of its owned upgrades, tied to it by the hundreds
 * of their numbers. A god starts from its catalogue row and gains the entries of a balance table
 * up to its level, so the god methods need LoadTables to have run. God slots depend on cleared
 * stages alone.
 */
#include <algorithm>

#include "client/Scripts/Data/Model/Currency.h"
#include "client/Scripts/Data/Model/RuleBook.h"

namespace {

struct Skill {
    std::string_view name;
    int chain;  // The hundreds of its upgrades' numbers.
    SkillStats base;
};

constexpr Skill kSkills[] = {
    {"Missile", 1, {10, 1, 1, 1}},  {"GuideMissile", 2, {20, 2, 0.7f, 1}}, {"Attack", 3, {30, 2, 1, 1}},
    {"Healing", 4, {20, 15, 3, 1}}, {"Spin", 5, {20, 20, 4, 1}},           {"TopDown", 6, {25, 25, 1, 1}},
};
// Only the cooldown is set, so an unknown name deals no damage and has a count of 0.
constexpr SkillStats kUnknownSkill{.coolTime = 30};

// The fields are differences, and those left out stay 0. A negative coolTime shortens the wait.
struct Upgrade {
    int no;
    SkillStats adds;
};

constexpr Upgrade kUpgrades[] = {
    {100, {.damage = 5}},       {101, {.count = 2}},        {102, {.damage = 5}},       {103, {.count = 2}},
    {104, {.damage = 10}},      {200, {.coolTime = -0.3f}}, {201, {.damage = 10}},      {202, {.count = 1}},
    {203, {.coolTime = -0.3f}}, {204, {.count = 1}},        {300, {.scale = 0.5f}},     {301, {.damage = 10}},
    {302, {.coolTime = -0.3f}}, {303, {.damage = 10}},      {304, {.coolTime = -0.3f}}, {400, {.damage = 10}},
    {401, {.coolTime = -1}},    {402, {.damage = 20}},      {403, {.coolTime = -1}},    {404, {.damage = 30}},
    {500, {.damage = 5}},       {501, {.coolTime = -1}},    {502, {.scale = 1}},        {503, {.damage = 10}},
    {600, {.damage = 5}},       {601, {.damage = 5}},       {602, {.damage = 10}},      {603, {.damage = 10}},
};

// Dividing an upgrade's number by this gives its chain and the remainder its place there: 203 is
// chain 2, place 3.
constexpr int kChainLength = 100;
// The stages whose clears open the second and the third god slot.
constexpr std::array kGodSlotStages{4, 5};

template <class T>
std::span<const T> UpToLevel(std::span<const T> gains, int level) {
    // Level 3 takes the first three gains. The clamp is needed because first() is undefined for a
    // count beyond the span, so a higher level just takes them all.
    return gains.first(std::clamp<std::ptrdiff_t>(level, 0, std::ssize(gains)));
}

}  // namespace

// Adds up the owned upgrades of the chain in no particular order. Spin with 500 and 501 goes from
// 20 damage and 20 seconds to 25 and 19.
SkillStats RuleBook::SkillWithUpgrades(std::string_view skilltype, const DataInfo::GameData& data) {
    const Skill* skill = std::ranges::find(kSkills, skilltype, &Skill::name);
    if (skill == std::end(kSkills)) return kUnknownSkill;
    SkillStats stats = skill->base;
    for (const auto& [no, adds] : kUpgrades) {
        if (no / kChainLength != skill->chain || !FindRow(data.skillInven, no)) continue;
        stats.damage += adds.damage;
        stats.coolTime += adds.coolTime;
        stats.scale += adds.scale;
        stats.count += adds.count;
    }
    return stats;
}

// 203 needs 202, while 200 opens its chain and needs the level alone.
bool RuleBook::CanLearnSkill(const DataInfo::GameData& data, const SkillInfo::SkillList& skill) const {
    return expToLevelingUserExp(data.safe_userExp()) >= skill.LevelRequire &&
           (skill.No % kChainLength == 0 || FindRow(data.skillInven, skill.No - 1));
}

// Returns the full table whatever the level, and StatToGodAndLevel takes its part. The spans point
// into the book's vectors, so they must not outlive it or be kept across LoadTables. Other grades
// and skill types gain nothing.
GodGains RuleBook::StatToGodByLevelUp(int godNo, int /*level*/) const {
    const GodInfo::GodList* god = godDict.Find(godNo);
    if (!god || (god->Grade != 3 && god->Grade != 4)) return {};
    const bool third = god->Grade == 3;
    switch (god->SkillType) {
        case GodInfo::kOnceDamage:
            return {.damage = third ? statusDamageByLevel_3God_Once_Damage : statusDamageByLevel_4God_Once_Damage};
        case GodInfo::kLoopDamage:
            return {.damage = third ? statusDamageByLevel_3God_Loop_Damage : statusDamageByLevel_4God_Loop_Damage};
        case GodInfo::kBuff:
            return {.duration =
                        third ? statusDurationByLevel_3God_Buff_Duration : statusDurationByLevel_4God_Buff_Duration};
        default: return {};
    }
}

// Gains add up level by level: a duration of 5 with gains 0.5, 0.5 and 1 is 6 at level 2. One loop
// at least has nothing to do, and an unknown god gives all zeros.
GodStats RuleBook::StatToGodAndLevel(int godNo, int level) const {
    const GodInfo::GodList* god = godDict.Find(godNo);
    if (!god) return {};
    GodStats stats{god->Damage, god->SkillType, god->SkillCoolTime, god->SkillDuration};
    const GodGains gains = StatToGodByLevelUp(godNo, level);
    for (const int gain : UpToLevel(gains.damage, level)) stats.damage = Currency::Add(stats.damage, gain);
    for (const float gain : UpToLevel(gains.duration, level)) stats.duration += gain;
    return stats;
}

// Slot 0 needs no stage, so slot 1 reads entry 0. A slot outside the range makes at() throw.
bool RuleBook::IsGodSlotOpen(const DataInfo::GameData& data, int slot) {
    return slot == 0 || data.IsCleared(kGodSlotStages.at(slot - 1));
}

int RuleBook::GodSlots(const DataInfo::GameData& data) {
    // The number of stages is also the index of the last slot, since slot 0 has none. The search
    // down must end there, as slot 0 is open. With only stage 4 cleared it stops at 1 and gives 2
    // slots.
    int lastOpen = std::ssize(kGodSlotStages);
    while (!IsGodSlotOpen(data, lastOpen)) --lastOpen;
    return lastOpen + 1;
}
