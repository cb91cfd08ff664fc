#pragma once

#include "engine/scene/Component.h"

// Shows the candy that the video bonus would pay.
class RewardCandyCnt : public engine::Component {
public:
    engine::Handle<engine::Object> rewardcount;

private:
    void OnStart() override;
};
