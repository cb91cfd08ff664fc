#pragma once

#include "engine/scene/Component.h"

// The small components that take things out of a stage.

// Destroys its object after a time. The character's trail of smoke lasts as long as a booster instead.
class DestroyTime : public engine::Component {
public:
    void DestroyMe();
    void DestroyMeCancel() { CancelCalls(); }

    float deadTime = 0;

private:
    void OnCreate() override;

    float boostertime = 0;
};

// Destroys whatever collides with it.
class Destory : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};
class DestroyCollision : public Destory {};

// Destroys the cubes that collide with it.
class DestroyCubeOutside : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

// On a cube: it goes a second after it has met a wall.
class CubeDestroyOnOutBox : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

// Marks a cube.
class GetSquarePoint : public engine::Component {};
