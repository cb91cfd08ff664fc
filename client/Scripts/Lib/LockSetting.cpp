/*
 * Hides the lock if its condition is already met at creation, and otherwise answers a press with
 * the requirement.
 */
#include "client/Scripts/Lib/LockSetting.h"

#include "client/Scripts/Data/Requests.h"
#include "client/Scripts/Lib/CommonLibrary.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(LockSetting, isLevel, isStage, levelRequire, stageRequire);

void LockSetting::OnCreate() {
    if (isStage) {
        object().SetActive(!Game().IsCleared(stageRequire));
    } else if (isLevel) {
        // With levelRequire at 5, level 4 keeps the lock and level 5 removes it.
        object().SetActive(Data().expToLevelingUserExp(Game().safe_userExp()) < levelRequire);
    }
}

void LockSetting::OnPointerDown(engine::PointerEvent&) {
    if (isStage) return Toast("detail_lock_state_" + std::to_string(stageRequire));
    if (isLevel) return Toast("detail_lock_" + std::to_string(levelRequire));
    CommonLibrary::instance->AlertCommon("");
}
