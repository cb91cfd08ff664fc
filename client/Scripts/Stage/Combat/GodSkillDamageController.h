#pragma once

#include <optional>

#include "client/Scripts/Data/Model/RuleBook.h"
#include "engine/scene/Component.h"

// The god's skill at the player's level for it; nothing for a god that the player does not own.
std::optional<GodStats> StatsOfOwnedGod(int godNo);

// Carries a god's skill, for as long as that lasts.
class GodSkillDamageController : public engine::Component {
public:
    static constexpr int kHealingZone = 110, kHalvingZone = 180, kSlowingZone = 190;

    // All zero when the god is not owned.
    GodStats GetSkillDamage() const;
    void DestroyMe();

    int skillId = 0;

private:
    void OnStart() override;
};
