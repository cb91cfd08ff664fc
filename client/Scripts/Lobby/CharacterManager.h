#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

struct Stat;
namespace DataInfo {
struct MemberData;
}

// The character screen: the player's name and costume, and the three stats with their levels, values and prices.
class CharacterManager : public engine::Component {
public:
    using Ref = engine::Handle<engine::Object>;

    engine::Handle<engine::Image> bar_life, bar_speed, bar_booster;
    Ref txt_life, txt_speed, txt_booster;
    Ref txt_detail_life, txt_detail_level, txt_detail_character;
    Ref txt_detail_speed, txt_detail_character_speed;
    Ref txt_detail_booster, txt_detail_character_booster;
    Ref txt_cost_life, txt_cost_speed, txt_cost_booster;
    Ref popup_NameChange, Input_username, txt_usernamealert, BtnChange;
    Ref PlayerParent, PlayerPreviewBg;
    Ref ExpUI;  // The model stands at two thirds of this panel's distance from the screen's left edge.

    void Init();
    void SetDefaultCharacter();
    // Buys one upgrade of "life", "speed" or "booster", unless one is still on its way.
    void levelExpCharger(const std::string& expType);
    void onClickUserNameChange();
    void Server_UpdateUserName(const std::string& username);
    // In sugar cubes, which is also the experience that the upgrade adds.
    static int CostCalculatorByLevel(int level);

private:
    struct StatWidgets {
        engine::Image* bar;
        engine::Object *level, *cost;
    };

    void OnCreate() override;
    void OnEnable() override;

    void PlacePreview();
    StatWidgets WidgetsOf(const Stat& stat) const;
    void ShowValues();
    void ShowLevel(const Stat& stat, bool sayMax);
    void ShowRename(const DataInfo::MemberData& reply);

    Ref txt_level_life, txt_level_speed, txt_level_booster, txt_myname, txt_myid;
    engine::Handle<engine::Camera> MainCamera;
    int MaxLevel = 0;
    int MaxExp = 0;
    bool available = true;
};
