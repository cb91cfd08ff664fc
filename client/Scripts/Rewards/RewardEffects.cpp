#include "client/Scripts/Rewards/RewardEffects.h"

namespace {

constexpr int kIcons = 10;

}  // namespace

void ShowReward(int type, std::string_view canvas, int counters) {
    CommonLibrary& library = *CommonLibrary::instance;
    library.TopBarRefresh(counters, false);
    library.AnimationRewarded(type, library.world().Find(canvas), kIcons);
}
