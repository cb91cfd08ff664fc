#pragma once

#include <string_view>

#include "client/Scripts/Lib/CommonLibrary.h"

// Bounces the top bar's counters and sends ten icons of the reward's type flying in that canvas, if it is on screen.
void ShowReward(int type, std::string_view canvas, int counters = CommonLibrary::kAllCounters);
