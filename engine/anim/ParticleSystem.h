#pragma once

#include <vector>

#include "engine/anim/Particle.h"
#include "engine/render/Visual.h"

namespace engine {

// An effect made of emitters, later ones drawn over earlier ones. It draws its own random numbers, so how an effect
// looks never changes the course of a seeded game.
class ParticleSystem : public Visual {
public:
    std::vector<Emitter> emitters;
    // Plays from the beginning at every activation.
    bool autoplay = true;
    // Runs on real time, and so also in a pause.
    bool unscaled = false;
    // Destroys the object once the last particle has gone.
    bool destroy = false;
    // Sorts it among sprites and other effects.
    int order = 0;

    // Starts the emitters again. Living particles stay.
    void Play();
    // Lets the living particles run out.
    void Stop() { emitting_ = false; }
    bool IsPlaying() const { return emitting_ || ParticleCount() > 0; }
    size_t ParticleCount() const;

    void Draw(DrawList& list) override;
    void Validate(const Value& fields) override;

private:
    struct Flow {
        std::vector<Particle> particles;
        bool started = false;
        unsigned serial = 0;
        // When the next particle of the steady rate is due.
        double next = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    // False once the emitter has nothing more to give.
    bool Emit(const Emitter& emitter, Flow& flow, const Particle::Frame& frame);
    Particle::Frame CurrentFrame() const;

    std::vector<Flow> flows_;
    Random random_{0};
    double now_ = 0, startTime_ = 0;
    bool emitting_ = false, played_ = false;
};

}  // namespace engine
