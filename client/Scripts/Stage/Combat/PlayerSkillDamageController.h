#pragma once

#include "client/Scripts/Stage/Player/PlayerWatcher.h"
#include "engine/audio/AudioClip.h"

// Carries the damage of one of the character's missiles or skills, and makes its sound.
class PlayerSkillDamageController : public PlayerWatcher {
public:
    int GetSkillDamage() const { return damage; }

    // Lingering attacks with the same id share their cool-down on a monster.
    int skillId = 0;
    int damage = 0;
    engine::Sound MissileSoundClip;
    int maxMissileSoundsPerMonster = 3;

private:
    void OnStart() override;
    engine::Routine PlayLaunchSound();

    int currentMissileSounds = 0;
};
