/*
 * Runs a list of emitters, each with a flow that holds its living particles and the time of its
 * next birth. Play() pairs flows with emitters and marks the start. OnLateFrame() then advances
 * the clock, emits, removes expired particles and may destroy the object, while Draw() only reads
 * the result. The clock is the component's own and runs on through a new Play(), so particles from
 * before it keep their right age.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

void Decode(const Value& value, Spread& field, FieldContext&) {
    const Vec2 ends = value.AsVec2();
    field = {ends.x, ends.y};
}

BOOST_DESCRIBE_ENUM(Emitter::Shape, Sphere, Shell, Ring, Disc, Box)
ENGINE_RECORD(Emitter, sprite, model, delay, burst, rate, duration, prewarm, life, shape, radius, spread, box, at,
              speed, drag, drift, gravity, orbit, world, size, angle, spin, aspect, colors, grow, tint, fade, facing,
              additive);
ENGINE_COMPONENT(ParticleSystem, emitters, color, autoplay, unscaled, destroy, order);
ENGINE_HANDLERS(ParticleSystem, Play, Stop);

void ParticleSystem::Play() {
    // Flow i belongs to emitter i, and later code indexes `emitters` by flow, so that list must
    // not shrink while flows exist.
    flows_.resize(emitters.size());
    for (Flow& flow : flows_) {
        flow.started = false;
        // Enters the even sequence of launch points at a random place, so that repeated bursts do
        // not look alike.
        flow.serial = static_cast<unsigned>(random_.Bits());
    }
    startTime_ = now_;
    emitting_ = played_ = true;
}

size_t ParticleSystem::ParticleCount() const {
    size_t count = 0;
    for (const Flow& flow : flows_) count += flow.particles.size();
    return count;
}

void ParticleSystem::Draw(DrawList& list) {
    const Particle::Frame frame = CurrentFrame();
    for (size_t i = 0; i < flows_.size(); ++i) {
        const Emitter& emitter = emitters[i];
        if (const Model* model = emitter.model.Get()) {
            if (!model->joints.empty()) continue;
        } else {
            if (!emitter.sprite.Get()) continue;
            list.BeginQuads(*emitter.sprite.Get()->texture, order, frame.position);
        }
        for (const Particle& particle : flows_[i].particles) particle.Draw(emitter, now_, frame, color, list);
    }
}

void ParticleSystem::Validate(const Value& fields) {
    for (size_t i = 0; i < emitters.size(); ++i) {
        const Emitter& emitter = emitters[i];
        const Value& source = fields["emitters"].Items()[i];
        // True when both are set or neither is.
        if (!emitter.sprite == !emitter.model) source.Fail("an emitter needs either a sprite or a model");
        if (emitter.model && !emitter.model.Get()->joints.empty()) source.Fail("a particle's model cannot have bones");
        if (emitter.burst <= 0 && emitter.rate <= 0) source.Fail("an emitter needs a burst or a rate");
        // Without an end Emit() would return true for ever, and the object would never be
        // destroyed.
        if (destroy && emitter.rate > 0 && emitter.duration <= 0) source.Fail("an effect that ends needs a duration");
    }
}

// The same object id gives the same sequence of random numbers.
void ParticleSystem::OnCreate() { random_ = Random(object().id()); }

void ParticleSystem::OnEnable() {
    if (autoplay) Play();
}

void ParticleSystem::OnDisable() {
    flows_.clear();
    emitting_ = played_ = false;
}

void ParticleSystem::OnLateFrame() {
    now_ += unscaled ? world().time().realDelta : DeltaTime();
    if (emitting_) {
        const Particle::Frame frame = CurrentFrame();
        emitting_ = false;
        // `|=` does not stop early as `||` would, so every emitter gets its turn even after one
        // has returned true.
        for (size_t i = 0; i < flows_.size(); ++i) emitting_ |= Emit(emitters[i], flows_[i], frame);
    }
    // Comes after emitting, because particles born for a past moment may already have outlived
    // their life.
    for (Flow& flow : flows_) {
        std::erase_if(flow.particles,
                      [this](const Particle& particle) { return now_ >= particle.birth + particle.life; });
    }
    // Without `played_`, an effect that waits for its first Play() would be destroyed at once.
    if (destroy && played_ && !IsPlaying()) object().Destroy();
}

// For each emitter. Effects come in downloaded bundles too, and a wild figure there must not hang the game.
constexpr size_t kMostParticles = 2000;

bool ParticleSystem::Emit(const Emitter& emitter, Flow& flow, const Particle::Frame& frame) {
    const double begin = startTime_ + emitter.delay;
    // Still waiting counts as having more to give, which keeps `emitting_` set.
    if (now_ < begin) return true;
    if (!std::exchange(flow.started, true)) {
        for (int i = 0; i < std::min<int>(emitter.burst, kMostParticles); ++i)
            flow.particles.emplace_back(emitter, flow.serial++, begin, frame, random_);
        // With lives of up to 2 seconds and a rate of 10, a prewarmed emitter starts 2 seconds
        // back and bears some twenty particles at once, of staggered ages.
        flow.next = emitter.prewarm ? begin - emitter.life.high : begin;
    }
    if (emitter.rate <= 0) return false;
    const auto open = [&] { return emitter.duration <= 0 || flow.next < begin + emitter.duration; };
    // Each birth has its own due time, not the frame's, so a long frame gives a stream and not a
    // clump.
    for (; flow.next <= now_ && open(); flow.next += 1.0 / emitter.rate) {
        if (flow.particles.size() >= kMostParticles) {
            // Drops the births that were missed, so that no backlog bursts out when there is room
            // again.
            flow.next = now_;
            break;
        }
        flow.particles.emplace_back(emitter, flow.serial++, flow.next, frame, random_);
    }
    return open();
}

Particle::Frame ParticleSystem::CurrentFrame() const {
    // Only x counts, so the scale is taken as uniform. A mirrored object has a negative one, which
    // must not turn sizes negative.
    return {object().Position(), object().Rotation(), std::abs(object().WorldScale().x)};
}

}  // namespace engine
