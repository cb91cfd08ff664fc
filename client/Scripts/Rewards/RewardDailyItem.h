#pragma once

#include "engine/scene/Component.h"

class RewardDailyTime;

// One day of the reward calendar. It can be claimed when it is the next in line and a midnight has passed since the
// last claim.
class RewardDailyItem final : public engine::Component {
public:
    void SetUpReward();
    void btnClickReward();

    int reward_day = 1;
    engine::Handle<RewardDailyTime> rewardDailyTime;

private:
    void OnEnable() override;
    void OnFrame() override;
    void Server_saveDataRewardDaily();
    void ShowState(bool claimable, bool claimed);

    bool available = false;
    bool IsServerTimeGet = false;
};
