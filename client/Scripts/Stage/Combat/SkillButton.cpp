/*
 * Runs a skill button's cool-down. A press calls UseSkill when the button is ready, StartCooling
 * sets the flag, and OnFrame then counts down until CountdownTimer clears it.
 */
#include "client/Scripts/Stage/Combat/SkillButton.h"

#include "client/Scripts/Lib/Widgets.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_COMPONENT(SkillButton, txtDelay, skillCoolTime);

namespace {

constexpr Color kCoolingTint{0.3f, 0.3f, 0.3f, 1};

}  // namespace

void SkillButton::OnFrame() {
    const bool cooling = is_useskill == 1;
    if (cooling) SetText(txtDelay, CountdownTimer(true));
    // CountdownTimer may just have ended the cool-down, so the flag is read again to hide the
    // label in the same frame.
    txtDelay->SetActive(cooling && is_useskill == 1);
    object().Need<Image>().color = cooling ? kCoolingTint : kWhite;
}

std::string SkillButton::CountdownTimer(bool IsUpdate) {
    if (skillCoolTime > 0 && IsUpdate) {
        skillCoolTime -= DeltaTime();
        is_useskill = 1;
    }
    if (skillCoolTime <= 0) {
        // Refills the time for the next use.
        skillCoolTime = _skillCoolTime;
        is_useskill = 0;
    }
    // Rounds to milliseconds before cutting to whole seconds, so 2.9996 shows 3. Whole minutes are
    // dropped: 75 shows 15.
    return std::to_string(std::lround(skillCoolTime * 1000) / 1000 % 60);
}

void SkillButton::OnPointerDown(PointerEvent&) {
    if (is_useskill == 0) UseSkill();
}

void SkillButton::StartCooling() {
    is_useskill = 1;
    Bounce(&object());
    PlayOwnSound(object());
}
