#pragma once

#include "client/Scripts/Data/Model/Catalogues.h"
#include "engine/scene/Component.h"

class LobbyManager;

// The row of one achievement chain. A claim moves it on to the next link, and the last one removes it. After a claim
// that fails the button can be pressed again.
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
    void Reopen();

    AchievementInfo::AchievementList achievementInfo;
    engine::Handle<LobbyManager> lobbyManager;
    bool available = true;
};
