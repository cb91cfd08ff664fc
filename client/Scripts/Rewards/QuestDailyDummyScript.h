#pragma once

#include "client/Scripts/Data/Model/Catalogues.h"
#include "engine/scene/Component.h"

class LobbyManager;

namespace engine {
class Image;
}

// One daily quest: its progress in steps, its reward, and the button that claims it. After a claim that fails the
// button can be pressed again; should a new day have begun meanwhile, the server refuses the claim.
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
    void Reopen();

    QuestDailyInfo::QuestDailyList questDailyInfo;
    engine::Handle<LobbyManager> lobbyManager;
    bool available = true;
};
