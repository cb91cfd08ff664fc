/*
 * Registers the plain data that a row's other components read.
 */
#include "client/Scripts/Rewards/rewardList.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(rewardList);
