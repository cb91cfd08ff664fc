#pragma once

#include "engine/scene/Component.h"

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
