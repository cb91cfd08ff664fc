#pragma once

#include "client/Scripts/Data/Model/Catalogues.h"
#include "engine/scene/Component.h"

class LobbyManager;

namespace engine {
class Image;
}

// One daily quest: its progress in steps, its reward, and the button that claims it. A claim that fails leaves the
// button off until the panel is shown again, since by then a new day may have begun.
class QuestDailyDummyScript final : public engine::Component {
public:
    void OnClickQuestReward();
    void GetRewardComplete();

    int QuestNo = 0;
    engine::Handle<engine::Image> BarFilled;
    engine::Handle<engine::Object> title, txt_completecount, txt_rewardcount;
    engine::Handle<engine::Object> thumbParent, rewardImgParent, BtnQuestReward, Complete;

private:
    void OnStart() override;

    QuestDailyInfo::QuestDailyList questDailyInfo;
    engine::Handle<LobbyManager> lobbyManager;
    bool available = true;
};
