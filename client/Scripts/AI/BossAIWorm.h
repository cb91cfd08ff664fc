#pragma once

#include "client/Scripts/AI/Boss.h"
#include "engine/audio/AudioClip.h"

// The worm. What it does depends on how near the character is, and when it is badly hurt it changes to a harder
// pattern. Besides a bite (2) and a trail of chasers (3) it has a volley (4), a pool around itself (5) and a leap onto
// the character (6).
class BossAIWorm : public Boss {
public:
    BossAIWorm();

    std::vector<int> enragedPattern{4, 4, 5, 5, 4, 4, 6, 6, 6, 5, 4, 4, 5, 6, 6, 6};
    float enragedChangeEnergy = 5000;
    bool isEnraged = false;
    // At 30 or more the next trail is left out.
    int missileCurCount = 0;

    engine::Prefab missile4Prefab;
    engine::Handle<engine::Object> missile4SpawnPoint;
    int attack4MissileCount = 0, attack4MissileType = 1, attack4Damage = 0;
    float attack4MissileSpeed = 1;
    engine::Vec3 attack4PositionOffset{0};
    engine::Sound attack4MissileSoundClip;

    engine::Prefab missile5Prefab;
    int attack5Damage = 0, missile5Id = 0;

    engine::Prefab missile6Prefab;
    int attack6Damage = 0;

    // Its aura, and the seconds between two of them.
    engine::Prefab bossEffect1;
    float delayEffect1 = 5;

private:
    void OnEnable() override;
    void OnFrame() override;
    engine::Routine NextAttack() override;
    void PrepareTrailShot(engine::Object& shot) override;

    engine::Routine Attack2_Pattern();
    engine::Routine Attack4_MissilePattern();
    engine::Routine Attack5_RangeAttack();
    engine::Routine Attack6_RangeAttack();
    engine::Routine SpawnAttack4Missiles();
    engine::Routine SpawnAttack5Missiles();
    engine::Routine SpawnAttack6Missiles();
    engine::Routine bossEffect1EffectLoop();
    void PlayBossSound(size_t index) const;

    // As last measured; 0 before the first frame, so that the worm opens with its close attack.
    float distanceToPlayer = 0;
};
