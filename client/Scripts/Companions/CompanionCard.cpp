#include "client/Scripts/Companions/CompanionCard.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "client/Scripts/Tutorial/TutorialPoint.h"

namespace {

bool HasOrOpen(int balance, int price, engine::Object* shop) {
    if (balance < price && shop) shop->SetActive(true);
    return balance >= price;
}

}  // namespace

void ShowOwnership(const engine::Object& card, bool owned, bool equipped) {
    const std::pair<const char*, bool> children[] = {{"Owned", owned},          {"Active", equipped},
                                                     {"BtnPurchase", !owned},   {"BtnSummon", owned && !equipped},
                                                     {"BtnUnSummon", equipped}, {"BtnLevelup", owned}};
    for (const auto& [name, shown] : children) card.Child(name)->SetActive(shown);
}

bool HasCandyOrOpenShop(int price) {
    return HasOrOpen(Game().safe_userCandy(), price, CommonLibrary::instance->UI_Shop.Get());
}

bool HasSugarOrOpenShop(int price) {
    return HasOrOpen(Game().safe_userSugar(), price, CommonLibrary::instance->UI_Shop_Cube.Get());
}

void RefreshTopBar(int counters) { CommonLibrary::instance->TopBarRefresh(counters, false); }

void AnchorTutorial(const engine::Object& card, int step, engine::Vec2 speechOffset, engine::Vec2 speechPivot) {
    auto anchor = std::make_unique<TutorialPoint>();
    anchor->tutorialIds = {step};
    anchor->isAwake = false;
    anchor->speechOffset = speechOffset;
    anchor->speechPivot = speechPivot;
    card.Child("BtnSummon")->Add(std::move(anchor));
}
