#pragma once

#include <map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

// The player's character. It always flies forward over the face that is up; the joystick turns it and sets its speed,
// and its contacts decide damage, pickups and the clear. It also hands out what a kill leaves behind.
class CharacterMove : public engine::Component {
public:
    static constexpr float kIdleSpeed = 0.5f;

    void MonsterWhenKilled(const engine::Object& monster, int monsterScore);
    void BossWhenKilled(const engine::Object& boss, int monsterScore);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Object& other) override;
    void OnTriggerStay(engine::Object& other) override;
    void OnTriggerExit(engine::Object& other) override;

    // Units a second, along the negative right axis.
    float Speed = 0;
    // The character does not move while it is heading this way.
    engine::Vec3 restrictedDirection{0};
    // 1 inside the god's zone that halves damage.
    int statePlayer = 0;
    float cooldownTimeEnemyDamage = 0.1f, cooldownTimeHeal = 1;
    // 2 is the heart and the star, 4 death and 5 candy; a monster names the one for its hits.
    std::vector<engine::Sound> maudio;
    engine::Handle<engine::Object> light_direct;
    engine::Prefab itemSugarGold;
    engine::Prefab Effect_Hit, Effect_BoosterKill, Effect_Pickup, Effect_Kill, Effect_Boom, Effect_Dying, Effect_Smoke;

private:
    void OnStart() override;
    void OnFrame() override;
    void PinToFace();
    void EffectSmoke();
    engine::Routine Die(engine::Vec3 diePoint);

    void RunOver(engine::Object& monster, engine::Vec3 point);
    void TakeHit(const engine::Object& enemy, engine::Vec3 point);
    void PickUp(engine::Object& item, engine::Vec3 point, int sound);
    void PlayVoice(int sound);
    engine::Routine FlashRed();

    void LeaveRewards(engine::Vec3 position, int monsterScore, std::string_view cause);
    engine::Routine DropGoldCubes(engine::Vec3 position, int count);

    engine::Handle<engine::AudioSource> soundDamage;
    // By object id, for the enemies in contact.
    std::map<uint64_t, double> lastHitTimeByEnemy;
    double lastHitTimeHeal = -1;
};
