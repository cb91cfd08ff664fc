/*
 * Reads the player's experience once at start, turns it into a level, and fills the badge, the bar
 * and one of two popup panels from it. The level and the summed health must be worked out first,
 * because ShowTier reads both.
 */
#include "client/Scripts/Lobby/ExpSetting.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ExpSetting, level_icon, bar_exp, levelInfoPopup);

namespace {

constexpr int kMaxLevel = 60;

// Levels 1 to 9 give tier 0 and 10 to 19 tier 1; from 50 on the result stays at 5, so level 60
// shares the last icon.
int TierOf(int level) { return std::min(level / 10, ExpSetting::kTiers - 1); }
std::string LifeText(float life) { return "HP +" + engine::FormatGeneral(life); }
std::string IconName(int level) { return "icon" + std::to_string(TierOf(level) + 1); }

}  // namespace

void ExpSetting::OnStart() {
    Data().addAbilityHp();  // Works out hpsumByLevel.
    txt_level_exp = world().Need("txt_level_exp");
    const int exp = Game().safe_userExp();
    userLevel = Data().expToLevelingUserExp(exp);
    // A level outside 1 to 60 switches on no icon or panel, but the text and the bar are still
    // filled.
    if (userLevel >= 1 && userLevel <= kMaxLevel) ShowTier();
    SetText(txt_level_exp, userLevel < kMaxLevel ? LevelText(userLevel) : "MAX");
    bar_exp->fillAmount = Data().curExpToPercentUserExp(exp) / 100;
}

void ExpSetting::ShowTier() {
    const bool lastTier = TierOf(userLevel) == kTiers - 1;
    const float life = Data().hpsumByLevel;
    engine::Object& panel = *levelInfoPopup->Child(lastTier ? "infoType2" : "infoType1");
    level_icon[TierOf(userLevel)]->object().SetActive(true);
    panel.SetActive(true);
    if (lastTier) {
        SetText(panel, "level_current", LevelText(userLevel));
        SetText(panel, "life_current", LifeText(life));
        return;
    }
    panel.Child("levelIconPrev/" + IconName(userLevel))->SetActive(true);
    panel.Child("levelIconNext/" + IconName(userLevel + 1))->SetActive(true);
    SetText(panel, "level_prev", LevelText(userLevel));
    SetText(panel, "level_next", LevelText(userLevel + 1));
    SetText(panel, "life_prev", LifeText(life));
    SetText(panel, "life_next", LifeText(life + RuleBook::kHpPerUserLevel));
}
