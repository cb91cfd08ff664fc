#pragma once

#include "client/Scripts/Stage/Combat/Projectile.h"

// Ends one of the character's missiles at a wall. Monsters do not stop it.
class MissileDestroy : public Projectile {
public:
    void OnTriggerEnter(engine::Object& other) override;
};
