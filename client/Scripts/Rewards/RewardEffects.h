#pragma once

#include <string_view>

#include "client/Scripts/Lib/CommonLibrary.h"

// Bounces the top bar's counters and sends ten icons of the reward's type flying in that canvas, if it is on screen.
void ShowReward(int type, std::string_view canvas, int counters = CommonLibrary::kAllCounters);

// The calendar, the quests, the achievements and the exchange pay sugar cubes or candy. Any other type credits nothing.
void CreditSweets(int type, int count);

// Of the parent's children, which are named "img" and a suffix, shows only the one with this suffix.
void ShowImage(const engine::Object& parent, const std::string& suffix);
inline void ShowImage(const engine::Object& parent, int number) { ShowImage(parent, std::to_string(number)); }
