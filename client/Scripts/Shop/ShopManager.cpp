/*
 * Runs the shop's tabs, rewarded videos and soul exchange. Opening a tab asks the server how many
 * videos are left, and a finished video comes back through AdManager::onRewarded to be claimed by
 * Server_AdverReward. The claims put their bookkeeping in a callback that doesn't touch the shop,
 * while labels and flags are updated in callbacks wrapped in WhileAlive. The flag available keeps
 * a second video claim from starting while one is under way.
 */
#include "client/Scripts/Shop/ShopManager.h"

#include <algorithm>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "client/Scripts/Rewards/RewardEffects.h"
#include "client/Scripts/Shop/AdManager.h"
#include "engine/anim/FeedbackSet.h"
#include "engine/scene/Fields.h"
#include "engine/services/RewardedVideo.h"

ENGINE_COMPONENT(ShopManager, TabContainers, txt_advercount_cube, txt_advercount_candy, txt_advercount_soul,
                 confirmPopup, CameraMain, CameraRandomBox, UI_Shop, UI_RandomBox, UI_Common, closeBtn, OpendBox,
                 txt_reward_count, icon_change, randomBoxEffect1, Feedbacks, RandomBoxPrefab, RandomBoxPrefabParent,
                 PetParent, GodParent);
ENGINE_HANDLERS(ShopManager, OnTabView, ShowRewardedAd, Exchange, OnConfirmClick, OnClickRandomBox, RandomBoxAniClose,
                OnRatesView);

using DataInfo::SetCommonTypeCountResult;

// The order must match the tabs, because ShowTab uses a tab's number as the index here. The member
// pointers let the same code reach each kind's counter and label.
const std::array<ShopManager::Video, 3> ShopManager::kVideos{{
    {"soul_reward", Currency::kSoul, CommonLibrary::kSoul, &ShopManager::count_avail_soul,
     &ShopManager::txt_advercount_soul},
    {"candy_reward", Currency::kCandy, CommonLibrary::kCandy, &ShopManager::count_avail_candy,
     &ShopManager::txt_advercount_candy},
    {"cube_reward", Currency::kSugar, CommonLibrary::kSugar, &ShopManager::count_avail_cube,
     &ShopManager::txt_advercount_cube},
}};

void ShopManager::OnEnable() {
    // OnDisable takes this back. Otherwise each showing would add another listener for the same
    // video.
    AdManager::onRewarded.Add(*this, [this](const std::string& placement) { Server_AdverReward(placement); });
    RefreshTopBar();
    randomobox_hit_currentcount = 0;
    ShowTab(0);
}

void ShopManager::OnDisable() {
    RemoveBoxes();
    AdManager::onRewarded.Remove(*this);
}

void ShopManager::OnTabView(int value) {
    PlayClick();
    ShowTab(value);
}

void ShopManager::ShowTab(int tab) {
    for (int i = 0; i < std::ssize(TabContainers); ++i) TabContainers[i]->SetActive(i == tab);
    // A number outside kVideos, such as 3, sends no request.
    if (tab >= 0 && tab < std::ssize(kVideos)) Server_AdverCountCheck(kVideos[tab].placement);
}

void ShopManager::Server_AdverCountCheck(const std::string& placementName) {
    const auto show = [this](const SetCommonTypeCountResult& reply) {
        // The reply names its own type, so the count reaches the right label even if another tab
        // has been opened meanwhile.
        const auto video = std::ranges::find(kVideos, reply.type, &Video::type);
        if (video != kVideos.end()) SetVideosLeft(*video, reply.count);
    };
    QueueWrite<SetCommonTypeCountResult>(Data().url_getAdverAvailCount, {{"placement_name", placementName}},
                                         {.show = WhileAlive(show)});
}

void ShopManager::SetVideosLeft(const Video& video, int count) {
    this->*video.left = count;
    SetText(this->*video.label, std::to_string(count) + " / 3");
}

void ShopManager::ShowRewardedAd(const std::string& placementName) {
    const auto video = std::ranges::find(kVideos, placementName, &Video::placement);
    // Only a listed placement is held back by its count.
    if (video != kVideos.end() && this->*video->left <= 0) return;
    engine::RewardedVideo& service = world().Get<engine::RewardedVideo>();
    if (service.IsReady()) service.Show(placementName);
}

void ShopManager::Server_AdverReward(const std::string& placementName) {
    // The network check comes first, so that its failure leaves the flag set.
    if (!CheckNetwork() || !std::exchange(available, false)) return;
    const auto book = [](const SetCommonTypeCountResult& reply) {
        const auto video = std::ranges::find(kVideos, reply.type, &Video::type);
        if (video == kVideos.end()) return;
        Credit(reply.type, reply.count);
        ShowReward(reply.type, "UI_Common", video->counterFlag);
    };
    const auto countOff = [this](const SetCommonTypeCountResult& reply) {
        available = true;
        const auto video = std::ranges::find(kVideos, reply.type, &Video::type);
        // The count isn't fetched again after a claim; one is taken from the known number, so 3
        // becomes 2.
        if (video != kVideos.end()) SetVideosLeft(*video, Currency::Add(this->*video->left, -1));
    };
    QueueWrite<SetCommonTypeCountResult>(
        Data().url_saveDataAdver, {{"placement_name", placementName}},
        {.apply = book, .show = WhileAlive(countOff), .failed = WhileAlive([this] { available = true; })});
}

void ShopManager::Exchange(int type) {
    if (Game().safe_userSoul() < RuleBook::ExchangePrice(type)) return;
    confirmPopup->SetActive(true);
    available_exchange = true;
    // Only remembered here. OnConfirmClick runs it, and another call of Exchange replaces it.
    pendingAction = [this, type] { Server_ExchangeSoul(type); };
}

void ShopManager::OnConfirmClick() {
    confirmPopup->SetActive(false);
    // The action is taken out before it runs, so a second confirmation finds nothing to do.
    if (const auto action = std::exchange(pendingAction, nullptr)) action();
}

void ShopManager::Server_ExchangeSoul(int exchange_type) {
    if (!CheckNetwork() || !std::exchange(available_exchange, false)) return;
    const auto book = [](const DataInfo::ExchangeResult& reply) {
        // The souls spent and the sweets gained both come from the reply, not from the price
        // tested in Exchange.
        Spend(Currency::kSoul, reply.soul_count);
        CreditSweets(reply.type, reply.count);
        ShowReward(reply.type, "UI_Common");
    };
    // Accepts any arguments, so it serves both as show, which gets the reply, and as failed, which
    // gets nothing.
    const auto reopen = [this](const auto&... /*reply*/) { available_exchange = true; };
    QueueWrite<DataInfo::ExchangeResult>(Data().url_savePurchaseExchange, {{"exchange_type", exchange_type}},
                                         {.apply = book, .show = WhileAlive(reopen), .failed = WhileAlive(reopen)});
}
