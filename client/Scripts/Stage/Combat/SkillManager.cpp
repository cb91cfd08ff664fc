/*
 * Works out the user level whenever it is enabled, and shows a cover over each locked slot.
 */
#include "client/Scripts/Stage/Combat/SkillManager.h"

#include "client/Scripts/Data/Requests.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SkillManager, LockBg);

namespace {

constexpr int kLevelsPerSlot = 5, kAllOpenLevel = 35;

}  // namespace

void SkillManager::OnEnable() {
    playerLevel = Data().expToLevelingUserExp(Game().safe_userExp());
    LockBgUIUpdate();
}

bool SkillManager::IsLocked(int slot) const {
    // At level 12, 12 / 5 gives 2, so slots 0 and 1 are open. From level 35 on, every slot is.
    return playerLevel < kAllOpenLevel && slot >= playerLevel / kLevelsPerSlot;
}

void SkillManager::LockBgUIUpdate() {
    for (int slot = 0; slot < std::ssize(LockBg); ++slot) LockBg[slot]->SetActive(IsLocked(slot));
}
