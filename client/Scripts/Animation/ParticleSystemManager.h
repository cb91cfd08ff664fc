#pragma once

#include "engine/scene/Component.h"

// Puts the particle systems below its object on real time, so that they go on while the game is paused.
class ParticleSystemManager : public engine::Component {
private:
    void OnStart() override;
};
