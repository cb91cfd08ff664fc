/*
 * Writes twice the run's candy once, at the start: 3 candies show as "+ 6".
 */
#include "client/Scripts/Stage/Result/RewardCandyCnt.h"

#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(RewardCandyCnt, rewardcount);

void RewardCandyCnt::OnStart() { SetText(rewardcount, "+ " + std::to_string(2 * Stage().getAddCandy())); }
