#include "client/Scripts/Data/Model/Currency.h"

#include <algorithm>
#include <climits>

namespace Currency {
namespace {

using DataInfo::GameData;

struct Purse {
    int (GameData::*get)() const;
    void (GameData::*set)(int);
    int GameData::*total;
    int GameData::*spent;
};

constexpr Purse kPurses[] = {
    {&GameData::safe_userSugar, &GameData::safe_userSugar, &GameData::totalSugar, &GameData::spentSugar},
    {&GameData::safe_userCandy, &GameData::safe_userCandy, &GameData::totalCandy, &GameData::spentCandy},
    {&GameData::safe_userStar, &GameData::safe_userStar, &GameData::totalStar, &GameData::spentStar},
    {&GameData::safe_userSoul, &GameData::safe_userSoul, &GameData::totalSoul, &GameData::spentSoul},
};

const Purse* PurseOf(int type) { return type >= kSugar && type <= kSoul ? &kPurses[type - kSugar] : nullptr; }

}  // namespace

int Add(int value, int amount) { return static_cast<int>(std::clamp<long long>(0LL + value + amount, 0, INT_MAX)); }

int Balance(const GameData& data, int type) {
    const Purse* purse = PurseOf(type);
    return purse ? (data.*purse->get)() : 0;
}

void Credit(GameData& data, int type, int count) {
    const Purse* purse = PurseOf(type);
    if (!purse || count <= 0) return;
    (data.*purse->set)(Add(Balance(data, type), count));
    data.*purse->total = Add(data.*purse->total, count);
}

void Spend(GameData& data, int type, int count) {
    const Purse* purse = PurseOf(type);
    if (!purse || count <= 0) return;
    (data.*purse->set)(Add(Balance(data, type), -count));
    data.*purse->spent = Add(data.*purse->spent, count);
}

}  // namespace Currency
