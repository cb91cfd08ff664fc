/*
 * Fires one skill from its button or, off a phone, from its number key. OnStart turns the skill
 * type into a name and looks up the cooldown with it; OnFrame watches the key. A key press ends in
 * UseSkill, which starts the cooldown and then tells the stage which skill to run.
 */
#include "client/Scripts/Stage/Combat/SkillUse.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Stage/Combat/SkillManager.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(SkillUse, SkillButton, skillType, skillTypeString);

namespace {

constexpr const char* kNames[] = {"Attack", "Healing", "Spin", "TopDown"};
// Types 5 to 7 get a key as well, though kNames stops at 4.
constexpr int kLastNumberKey = 7;

}  // namespace

std::string SkillUse::NameOf(int skillType) {
    // Types count from 1 and the array from 0: type 3 reads kNames[2], "Spin", while 0 or 5 gives
    // an empty string.
    return skillType >= 1 && skillType <= std::ssize(kNames) ? kNames[skillType - 1] : "";
}

void SkillUse::OnStart() {
    // An unknown type keeps the skillTypeString already set on the object, and the cooldown is
    // looked up with that.
    if (std::string name = NameOf(skillType); !name.empty()) skillTypeString = std::move(name);
    SetCoolTime(Data().SkillUpgradeByGrade(skillTypeString).coolTime);
}

void SkillUse::OnFrame() {
    SkillButton::OnFrame();
    const bool hasKey = !world().IsPhone() && skillType >= 1 && skillType <= kLastNumberKey;
    if (!hasKey || is_useskill == 1 || !world().input().KeyPressed(std::to_string(skillType))) return;
    // A finger is kept away by the lock or by the pause popup; a key must be told.
    const SkillManager* locks = object().GetInParents<SkillManager>();
    // Locks count from 0, so key 3 asks about lock 2. Without a SkillManager among the parents the
    // skill counts as unlocked.
    if (world().time().scale > 0 && !(locks && locks->IsLocked(skillType - 1))) UseSkill();
}

void SkillUse::UseSkill() {
    StartCooling();
    Stage().skillAction(skillType);
}
