/*
 * Writes the candy count of the enclosing rewardList into the label once, when the row starts.
 */
#include "client/Scripts/Rewards/rewardCandyCountTxt.h"

#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/rewardList.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(rewardCandyCountTxt);

void rewardCandyCountTxt::OnStart() {
    SetText(&object(), std::to_string(object().GetInParents<rewardList>()->reward_count));
}
