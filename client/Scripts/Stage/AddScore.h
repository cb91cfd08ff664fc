#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

// Scores a sugar or gold cube and takes it away. Gives its points: 0 for anything else, and for a cube that somebody
// has taken already.
int CollectCube(engine::Object& cube);

// A trigger that collects the cubes which enter it.
class AddScore : public engine::Component {
public:
    void OnTriggerEnter(engine::Object& other) override;

    engine::Prefab hitEffect;
    // The popups of a plain and of a gold cube.
    engine::Prefab addPointEffect, addPointEffect2;
    int stageType = 0;

private:
    void OnCreate() override { soundAddScore = &object().Need<engine::AudioSource>(); }

    engine::Handle<engine::AudioSource> soundAddScore;
};
