/*
 * Builds a shot from the launcher's fields when the animation event calls MissileSpawn, and hands
 * it to FireShot, which any shooter can use.
 */
#include "client/Scripts/Stage/Combat/MonsterMissleController.h"

#include "client/Scripts/Stage/Combat/MissileMonsterDamageAndDestroyTime.h"
#include "client/Scripts/Stage/Combat/MissileObjectMoving.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"

using namespace engine;

ENGINE_COMPONENT(MonsterMissleController, MissileType, MissileSpeed, Damage, MissileSpwanPosition, PositionOffset,
                 MissileEndDistance, MissilePrefabs, MissileSoundClip);
ENGINE_HANDLERS(MonsterMissleController, MissileSpawn);

void FireShot(const Object& shooter, const Prefab& prefab, const EnemyShot& shot) {
    Object* copy = shooter.world().Instantiate(prefab, shot.start, kNoRotation, shooter.parent());
    // The copy hangs under the shooter's parent, so equal local rotations turn both the same way.
    // The template must carry the mover, the damage and the audio source needed below.
    copy->SetLocalRotation(shooter.LocalRotation());
    copy->Need<MissileObjectMoving>().Initialize(shot.type, shot.target, shot.speed);
    copy->Need<MissileMonsterDamageAndDestroyTime>().SetDamage(shot.damage);
    auto& source = copy->Need<AudioSource>();
    source.clip = shot.sound;
    source.Play();
}

void MonsterMissleController::MissileSpawn() {
    // The range counts from the monster, not from the launch point: facing along z at z = 4 with a
    // distance of 10, the shot ends at z = 14.
    const Vec3 target = object().Position() + object().Forward() * MissileEndDistance;
    FireShot(object(), MissilePrefabs,
             {MissileSpwanPosition->Position() + PositionOffset, target, MissileType, MissileSpeed, Damage,
              MissileSoundClip});
}
