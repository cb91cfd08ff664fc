#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/World.h"

namespace engine {
class Canvas;
class Label;
}  // namespace engine

// The interface services that every screen reaches: toasts, the popups that outlive scenes, the top bar's counters and
// the reward icons that fly to them.
class CommonLibrary : public engine::Component {
public:
    // The counters that TopBarRefresh rewrites.
    enum Counter { kSugar = 1, kCandy = 2, kStar = 4, kSoul = 8, kAllCounters = 15 };

    static inline engine::Handle<CommonLibrary> instance;

    std::vector<engine::Prefab> animationPrefabs;  // By reward type, less one.
    engine::Handle<engine::Object> UI_Loading, UI_Shop, UI_Shop_Cube;
    engine::Handle<engine::Object> UI_Help_Cube, UI_Help_Candy, UI_Help_Star, UI_Help_Soul, UI_Help_Forest;
    engine::Handle<engine::Object> UI_Login_Duplicate, UI_Server_Error, UI_Error;

    // Shows a text that is already localised for two seconds.
    void AlertCommon(const std::string& alert);
    void CloseAlert();
    // Switches the popup slot of that name. Any other name is ignored.
    void UI_InfoPopUpShow(const std::string& name, bool active);
    // Counters that are not on screen are passed over. `anifalse` leaves out their bounce.
    void TopBarRefresh(int animFlags, bool anifalse);
    // Sends `loopcount` icons of a reward type flying to its counter. Nothing flies for an unknown type or no canvas.
    void AnimationRewarded(int type, engine::Object* parentCanvas, int loopcount);
    engine::Routine AnimationRewardedAction(int type, engine::Handle<engine::Object> parentCanvas, int loopcount);
    void SFXPlay();

    // From 1,000 on, with one decimal and a letter for each factor of a thousand: 12,345 is "12.3a".
    static std::string FormatNumberABC(int number);
    // The time to the next midnight of `t`'s own calendar.
    static std::chrono::seconds GetTimeUntilNextUTCReset(std::chrono::sys_seconds t);
    static std::vector<engine::Vec3> GenerateCircularPath(engine::Vec3 center, float radius, int points);

private:
    void OnCreate() override;
    engine::Routine ShowAndHideAlert(engine::Handle<engine::Object> panel);

    engine::Handle<engine::Object> alertPanel;
    engine::Handle<engine::Label> alertLabel;
    engine::Handle<engine::Canvas> currentCanvas;
};

// Rewrites those counters, with their bounce.
inline void RefreshTopBar(int counters = CommonLibrary::kAllCounters) {
    CommonLibrary::instance->TopBarRefresh(counters, false);
}
