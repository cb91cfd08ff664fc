#pragma once

#include <string>

#include "client/Scripts/Data/Model/Replies.h"
#include "engine/scene/World.h"

// The result screen. It takes the run's figures, counts the score up, shows the stars, reports the stage to the server
// and offers a video for a bonus.
class GameOverScoreManager : public engine::Component {
public:
    using Ref = engine::Handle<engine::Object>;

    void ClickAdsRewardStage();
    void Server_AdverRewardStage(const std::string& placementName);

    // Holds "star1" to "star3", hidden at first.
    Ref stars;
    engine::Prefab effect_star1;
    Ref effect_point1, effect_point2, effect_point3;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    bool CanOfferVideo() const;
    engine::Routine ShowStars();
    void Server_saveDataGameOver();
    void ShowRewards(const DataInfo::GameDataResult& result);
    void ShowVideoBonus();
    // After a bonus that did not come, another video may be watched for it.
    void Reopen();

    Ref bestscore, newbest, txt_score, txt_cubesugar, txt_candycount, txt_clearbonus, txt_exp, BtnAdver;
    int starcount = 0, scoretemp = 0, is_stageclear = 0;
    int getScore = 0, getAddSugar = 0, getAddCandy = 0, getAddStar = 0;
    float getTotalSeconds = 0;
    bool available_ads = true;
};
