#pragma once

#include "client/Scripts/Data/Model/GameData.h"

// The four currencies, by the codes that replies and reward icons use.
namespace Currency {

enum Type { kSugar = 1, kCandy = 2, kStar = 3, kSoul = 4 };

// The sum, held between 0 and the greatest int, so that no reply can make a counter wrap round.
int Add(int value, int amount);

// Each of these takes an unknown type, and Credit and Spend a negative count, as nothing.
int Balance(const DataInfo::GameData& data, int type);
// Adds to the balance and to the lifetime total.
void Credit(DataInfo::GameData& data, int type, int count);
// Takes from the balance, down to 0, and adds to the lifetime spending.
void Spend(DataInfo::GameData& data, int type, int count);

}  // namespace Currency
