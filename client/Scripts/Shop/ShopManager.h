#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "client/Scripts/Data/Model/Replies.h"
#include "engine/scene/World.h"

namespace engine {
class FeedbackSet;
}

// The controller of the shop: three tabs with a rewarded video each, the exchange of souls, and the random boxes with
// the little scene in which they are opened. What a box holds is credited with the server's reply; opening it is only
// for show.
class ShopManager final : public engine::Component {
public:
    using ObjectHandle = engine::Handle<engine::Object>;

    // Tabs, videos and the exchange: ShopManager.cpp.
    void OnTabView(int value);
    void ShowRewardedAd(const std::string& placementName);
    void Exchange(int type);
    void OnConfirmClick();

    // The boxes: ShopManagerBoxes.cpp.
    void OnClickRandomBox(int type);
    void OpenRandomBoxAnimation(int box_no);
    void RandomBoxAniClose();
    void OnRatesView();

    std::vector<ObjectHandle> TabContainers;
    ObjectHandle txt_advercount_cube, txt_advercount_candy, txt_advercount_soul;
    ObjectHandle confirmPopup;

    ObjectHandle CameraMain, CameraRandomBox;
    ObjectHandle UI_Shop, UI_RandomBox, UI_Common, closeBtn;
    ObjectHandle OpendBox, txt_reward_count, icon_change, randomBoxEffect1;
    engine::Handle<engine::FeedbackSet> Feedbacks;
    engine::Prefab RandomBoxPrefab;
    ObjectHandle RandomBoxPrefabParent, PetParent, GodParent;

    // Whether a box may be tapped, and how many of this draw have been.
    bool randombox_hit_available = true;
    int randomobox_hit_currentcount = 0;

private:
    // One kind of rewarded video, in the order of the tabs.
    struct Video {
        const char* placement;
        int type;
        int counterFlag;
        int ShopManager::*left;
        ObjectHandle ShopManager::*label;
    };
    static const std::array<Video, 3> kVideos;

    void OnEnable() override;
    void OnDisable() override;

    void ShowTab(int tab);
    void Server_AdverCountCheck(const std::string& placementName);
    void Server_AdverReward(const std::string& placementName);
    void SetVideosLeft(const Video& video, int count);
    void Server_ExchangeSoul(int exchange_type);

    void Server_RandomBox(int type, int need_soul);
    void EnterBoxScene(int type, const std::vector<DataInfo::RandomBoxLog>& boxes);
    void ShowBoxScene(bool shown);
    void RandomBoxPrefabIntantiate(int type);
    engine::Routine RandomBoxAnimationCorutine(int box_no);
    engine::Routine RevealSweets(int type, int amount);
    engine::Routine RevealCompanion(DataInfo::RandomBoxLog box);
    void ShowAmount(int type, int amount);
    void PetLoadAndInstantiate(int originalId);
    engine::Routine GodLoadAndInstantiate(int originalId);
    void HideReveal();
    void RemoveBoxes();

    bool available = true, available_exchange = true, available_randombox = true;
    int count_avail_cube = 0, count_avail_candy = 0, count_avail_soul = 0;
    std::function<void()> pendingAction;
    std::vector<DataInfo::RandomBoxLog> randomBoxList;
    ObjectHandle PetOrGodInstance;
    engine::RoutineId reveal_ = 0, godLoad_ = 0;
};
