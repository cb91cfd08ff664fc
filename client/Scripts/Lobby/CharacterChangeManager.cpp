/*
 * Fetches the combined costume bonus for the current game data and writes its three parts to their
 * labels.
 */
#include "client/Scripts/Lobby/CharacterChangeManager.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/Widgets.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(CharacterChangeManager, txt_life, txt_speed, txt_booster);

void CharacterChangeManager::statUIRefresh() {
    const StatBonus bonus = Data().BonusOfCostumes(Game());
    // The plus is fixed text: a bonus of 5 reads "+5".
    SetText(txt_life, "+" + engine::FormatGeneral(bonus.hp));
    SetText(txt_speed, "+" + engine::FormatGeneral(bonus.speed));
    SetText(txt_booster, "+" + engine::FormatGeneral(bonus.booster));
}
