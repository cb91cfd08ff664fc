#pragma once

#include "client/Scripts/Data/Model/Catalogues.h"
#include "engine/scene/Component.h"

class LobbyManager;

// The row of one achievement chain. A claim moves it on to the next link, and the last one removes it. A claim that
// fails leaves the button off until the panel is shown again.
class AchievementDummyScript final : public engine::Component {
public:
    void UIUpdate();
    void OnClickAchievementReward();

    int AchievementId = 0;
    engine::Handle<engine::Object> title, txt_rewardcount, rewardImgParent, BtnAchievementReward;
    // Its pictures are named "img" and the category.
    engine::Handle<engine::Object> thumbParent;

private:
    void OnCreate() override;
    void ShowNextLink();

    AchievementInfo::AchievementList achievementInfo;
    engine::Handle<LobbyManager> lobbyManager;
    bool available = true;
};
