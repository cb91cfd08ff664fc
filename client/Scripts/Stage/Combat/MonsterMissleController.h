#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/World.h"

struct EnemyShot {
    engine::Vec3 start, target;
    int type;
    float speed;
    int damage;
    engine::Sound sound;
};

// Sends a copy of the template on its way, beside its shooter and turned like it.
void FireShot(const engine::Object& shooter, const engine::Prefab& prefab, const EnemyShot& shot);

// A monster's launcher, fired by an event of its animation.
class MonsterMissleController : public engine::Component {
public:
    void MissileSpawn();

    int MissileType = 1;
    float MissileSpeed = 1;
    int Damage = 0;
    engine::Handle<engine::Object> MissileSpwanPosition;
    engine::Vec3 PositionOffset{0};
    float MissileEndDistance = 0;
    engine::Prefab MissilePrefabs;
    engine::Sound MissileSoundClip;
};
