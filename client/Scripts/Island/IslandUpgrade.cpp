/*
 * Fills the island's level-up panel and carries out a level-up. SetLevelUp checks the stars and
 * blocks further presses, the request books the new level in its apply step, and ShowLevelUp
 * redraws the labels and has IslandLeveling raise the land. The level is read from
 * IslandManager::Level each time, so the booking has to come before the redraw.
 */
#include "client/Scripts/Island/IslandUpgrade.h"

#include <fmt/core.h>

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Island/IslandLeveling.h"
#include "client/Scripts/Island/IslandManager.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

namespace {

// One sixtieth, as the production rate is taken by the hour: a rate of 120 makes 2 a minute.
constexpr float kHoursPerMinute = 0.016666668f;

float PerMinuteAt(int level) { return static_cast<float>(Data().GetProductionRate(level)) * kHoursPerMinute; }

int Price() { return Data().GetStarsForNextLevel(IslandManager::Level()); }

std::string ProductionText(float perMinute) {
    return fmt::format("{}/m ({} {}/h)", engine::FormatFixed(perMinute, 1), Localized("title_max"),
                       engine::FormatFixed(perMinute * 60, 1));
}

}  // namespace

ENGINE_COMPONENT(IslandUpgrade, BtnIslandLevelup, BtnUpgrade, txt_curlevel, txt_level_current, txt_maxlevel,
                 txt_level_nextGroup, txt_level_next, txt_detail_current, txt_detail_next, txt_detail_total_current,
                 txt_detail_total_next);
ENGINE_HANDLERS(IslandUpgrade, OnIslandLevelupUI, SetLevelUp);

void IslandUpgrade::OnIslandLevelupUI() {
    PressFeedback(BtnIslandLevelup);
    // Activating the panel brings on OnEnable, which fills in the figures, so UIupdate isn't
    // called here.
    object().SetActive(true);
}

void IslandUpgrade::UIupdate() {
    const int level = IslandManager::Level();
    SetText(txt_curlevel, LevelText(level));
    SetText(txt_level_current, LevelText(level));
    SetText(txt_detail_current, ProductionText(PerMinuteAt(level)));
    SetText(txt_detail_total_current, ProductionText(Data().GetTotalProductionMinuite()));

    // Without a next level the txt_maxlevel object replaces the next level's group and the button,
    // and the lines that need level + 1 are skipped.
    const bool hasNext = level > 0 && level < Data().GetMaxIslandLevel();
    txt_maxlevel->SetActive(!hasNext);
    txt_level_nextGroup->SetActive(hasNext);
    BtnUpgrade->SetActive(hasNext);
    if (!hasNext) return;
    SetText(txt_level_next, LevelText(level + 1));
    SetText(txt_detail_next, ProductionText(PerMinuteAt(level + 1)));
    // Only the island's share depends on its level, so the pets' total is added to the next
    // level's rate.
    SetText(txt_detail_total_next, ProductionText(Data().GetPetProductionTotal() + PerMinuteAt(level + 1)));
    SetText(*BtnUpgrade, "btn_upgrade/txt_cubecount", std::to_string(Price()));
}

void IslandUpgrade::SetLevelUp() {
    if (!available || Game().safe_userStar() < Price()) return ShowPopup("UI_Help_Star");
    // Until Reopen sets it back, a further press sends no request. That happens on success, on
    // failure and whenever the panel is enabled.
    available = false;
    Server_saveDataIslandSetLevelup();
}

void IslandUpgrade::Server_saveDataIslandSetLevelup() {
    // Kept by value, because Price() follows the current level: once the level-up is booked, it
    // would give the price of the level after.
    const int need_star = Price();
    QueueWrite<DataInfo::SetCommonResult>(
        Data().url_saveDataIslandSetLevelup, {{"post_star", need_star}},
        {.apply = [need_star](const auto&) { Book().LevelUpIsland(need_star, Data().DeviceTime()); },
         .show = WhileAlive(&IslandUpgrade::ShowLevelUp),
         .failed = WhileAlive(&IslandUpgrade::Reopen)});
}

void IslandUpgrade::OnEnable() {
    Reopen();
    UIupdate();
}

void IslandUpgrade::ShowLevelUp() {
    Reopen();
    // A player who has left the island finds the new land there on the next visit.
    const engine::Object* controller = world().Find(IslandManager::kObjectName);
    if (!controller) return;
    PressFeedback(BtnUpgrade);
    UIupdate();
    controller->Need<IslandManager>().UpdateUI();
    auto& leveling = controller->Need<IslandLeveling>();
    // This is the level just reached: going from 25 to 26 calls SpawnIslandVulcano, and from 26 to
    // 27 the default case.
    switch (const int level = IslandManager::Level()) {
        case IslandLeveling::kVulcanoLevel: return leveling.SpawnIslandVulcano();
        case IslandLeveling::kSmallBridgeLevel: return leveling.SpawnIslandSmallBridge();
        case IslandLeveling::kLargeIslandLevel: return leveling.SpawnIslandLarge();
        default: return leveling.SpawnIslandLevelObjects(level);
    }
}
