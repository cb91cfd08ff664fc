#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

// What the buttons of the character's skills and of the gods share: after use they are dark, and count down in game
// time.
class SkillButton : public engine::Component, public engine::PressHandler {
public:
    virtual void UseSkill() = 0;
    // Advances the cool-down, and gives its whole seconds.
    std::string CountdownTimer(bool IsUpdate);

    void OnPointerDown(engine::PointerEvent&) override;

    engine::Handle<engine::Object> txtDelay;
    // Seconds left.
    float skillCoolTime = 0;
    // 1 while it cools down.
    int is_useskill = 0;

protected:
    void OnFrame() override;
    void SetCoolTime(float seconds) { skillCoolTime = _skillCoolTime = seconds; }
    void StartCooling();

private:
    float _skillCoolTime = 0;
};
