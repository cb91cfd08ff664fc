#pragma once

#include <map>
#include <set>

#include "engine/scene/Component.h"

class HPBarManager;

// The health and the contact damage of a monster or boss. It takes damage from the attacks that touch it: once from
// each one-time attack, and once a second from each kind of lingering one.
class DestroyMonsterTime : public engine::Component {
public:
    struct Attack {
        int damage = 0;
        // A god's skill type: 0 one-time, 1 repeating, 2 a buff. Always 0 for the character's own attacks.
        int mode = 0;
        int skillId = 0;
    };

    static Attack damageEachSkill(const engine::Object& other);

    // 1 while it is slowed.
    int GetMonsterState() const { return stateMonster; }
    float GetMonsterWidth() const;
    // Scores the kill, leaves its rewards and goes; only the first call counts.
    void Die();

    void OnTriggerEnter(engine::Object& other) override;
    void OnTriggerStay(engine::Object& other) override;
    void OnTriggerExit(engine::Object& other) override;

    float monsterEnergy = 0;
    int monsterDamage = 0, monsterScore = 0;
    // Which of the character's sounds its hits make.
    int monsterSoundWhenDie = 0;
    bool useShaking = true;
    float cooldownTime = 1;
    bool IsMonsterKilled = false;

private:
    void OnStart() override;
    void Hurt(int damage);
    void MonsterKilled();
    void StartShaking();
    engine::Routine ShakeMonster();
    void OnDisable() override { isShaking = false; }

    engine::Handle<engine::Object> player;
    engine::Handle<HPBarManager> hPBarManager;
    float monsterEnergyFull = 0;
    // The scale of its hit effects.
    float monsterWidth = 1;
    int stateMonster = 0;
    bool isShaking = false;
    // By skill id.
    std::map<int, double> lastHitTimes;
    // The ids of the one-time attacks that have hurt it.
    std::set<uint64_t> processedMissiles;
};
