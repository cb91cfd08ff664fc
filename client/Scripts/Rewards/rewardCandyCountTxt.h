#pragma once

#include "engine/scene/Component.h"

// The label of a score ladder's row that shows its candy.
class rewardCandyCountTxt final : public engine::Component {
private:
    void OnStart() override;
};
