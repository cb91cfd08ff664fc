#include "client/Scripts/Data/Model/Catalogues.h"

bool DataInfo::GameBalanceData::IsValid() const {
    return ItemSpawnStarPercent != 0 && expForStatusLevelUp && expForIslandLevelUp && IslandMakeCubePerHour &&
           expForPetLevelUp && expForGodLevelUp && expForLevelUp && status3God_Once_Damage && status3God_Loop_Damage &&
           status3God_Buff_Duration && status4God_Once_Damage && status4God_Loop_Damage && status4God_Buff_Duration &&
           scoreStageRewardTable;
}
