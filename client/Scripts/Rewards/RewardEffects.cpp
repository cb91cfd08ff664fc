/*
 * Holds the small helpers that the reward screens share for effects, crediting and pictures.
 */
#include "client/Scripts/Rewards/RewardEffects.h"

#include "client/Scripts/Data/Requests.h"

namespace {

constexpr int kIcons = 10;

}  // namespace

void ShowReward(int type, std::string_view canvas, int counters) {
    RefreshTopBar(counters);
    CommonLibrary::instance->AnimationRewarded(type, Data().world().Find(canvas), kIcons);
}

void CreditSweets(int type, int count) {
    if (type == Currency::kSugar || type == Currency::kCandy) Credit(type, count);
}

void ShowImage(const engine::Object& parent, const std::string& suffix) {
    // The whole name must match, so suffix 1 shows "img1" and hides "img10".
    for (engine::Object* image : parent.children()) image->SetActive(image->name() == "img" + suffix);
}
