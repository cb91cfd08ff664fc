/*
 * Takes the cool-down from the god's stats at the start, or keeps the preset one without them.
 * Ownership is checked again at each press, before the button goes dark.
 */
#include "client/Scripts/Stage/Combat/SkillGodUse.h"

#include "client/Scripts/Stage/Combat/GodSkillDamageController.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(SkillGodUse, SkillButton, GodNo);

void SkillGodUse::OnStart() {
    const std::optional<GodStats> stats = StatsOfOwnedGod(GodNo);
    SetCoolTime(stats ? static_cast<float>(stats->coolTime) : skillCoolTime);
}

void SkillGodUse::UseSkill() {
    if (!StatsOfOwnedGod(GodNo)) return;
    StartCooling();
    Stage().skillGodAction(GodNo);
}
