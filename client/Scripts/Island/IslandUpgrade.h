#pragma once

#include "engine/scene/Component.h"

// The island's level-up panel: what this level produces, what the next would, and its price in stars.
class IslandUpgrade : public engine::Component {
public:
    engine::Handle<engine::Object> BtnIslandLevelup, BtnUpgrade;
    engine::Handle<engine::Object> txt_curlevel, txt_level_current, txt_maxlevel, txt_level_nextGroup, txt_level_next;
    engine::Handle<engine::Object> txt_detail_current, txt_detail_next, txt_detail_total_current, txt_detail_total_next;

    void OnIslandLevelupUI();
    void UIupdate();
    void SetLevelUp();
    void Server_saveDataIslandSetLevelup();

private:
    void OnEnable() override;
    void ShowLevelUp();
    void Reopen() { available = true; }

    // No level-up of this panel is under way.
    bool available = true;
};
