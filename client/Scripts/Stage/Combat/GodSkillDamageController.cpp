/*
 * Finds the god behind a skill id, works out its level from its experience, and takes damage and
 * duration from the stats of that level. The object destroys itself after that duration, which is
 * zero when the god is not owned.
 */
#include "client/Scripts/Stage/Combat/GodSkillDamageController.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(GodSkillDamageController, skillId);

std::optional<GodStats> StatsOfOwnedGod(int godNo) {
    const auto god = Game().FindGod(godNo);
    if (!god) return std::nullopt;
    return Data().StatToGodAndLevel(godNo, Data().expToLevelingGod(god->exp, godNo));
}

GodStats GodSkillDamageController::GetSkillDamage() const {
    const auto* god = Data().godDictSkill.Find(skillId);
    return god ? StatsOfOwnedGod(god->No).value_or(GodStats{}) : GodStats{};
}

void GodSkillDamageController::OnStart() {
    CallAfter(GetSkillDamage().duration, [this] { DestroyMe(); });
}

void GodSkillDamageController::DestroyMe() { object().Destroy(); }
