#pragma once

#include "engine/scene/Component.h"

// Which step of which score ladder a row of the stage popup stands for.
class rewardList final : public engine::Component {
public:
    int stage = 1;
    int reward_idx = 0;
    int reward_count = 0;  // Candy.
    int reward_score = 0;
};
