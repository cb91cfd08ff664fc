#pragma once

#include "engine/scene/World.h"

// The score ladder in the stage popup: a row for each step of the selected stage, the unclaimed ones first.
class RewardBoard final : public engine::Component {
public:
    void GetRewardList();

    engine::Prefab reward_list;
};
