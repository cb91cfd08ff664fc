#pragma once

#include <array>

#include "engine/ui/Image.h"

// Fills the user-level badge and its popup, once. Every ten levels make a tier with an icon of its own.
class ExpSetting : public engine::Component {
public:
    static constexpr int kTiers = 6;

    std::array<engine::Handle<engine::Image>, kTiers> level_icon;
    engine::Handle<engine::Image> bar_exp;
    engine::Handle<engine::Object> levelInfoPopup;

private:
    void OnStart() override;
    void ShowTier();

    engine::Handle<engine::Object> txt_level_exp;
    int userLevel = 0;
};
