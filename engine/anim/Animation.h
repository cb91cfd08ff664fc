#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animated.h"
#include "engine/core/Curve.h"

namespace engine {

// Keys in seconds for an object's own pose and colour. It lasts until its last key.
struct PlainClip {
    std::string name;
    bool loop = false;
    // Straight lines between the keys, instead of a curve that rounds them without overshooting.
    bool linear = false;
    // Local values; rotations are Euler angles.
    Keyed<Vec3> position, rotation, scale;
    // Added to the position, and multiplied into the scale, that the object had when it first played.
    Keyed<Vec3> offset, pulse;
    Gradient color;
    Curve alpha;

    float Duration() const;
};

// Plays plain clips on its own object. The component's own keys are its first clip.
class Animation : public Animated, public PlainClip {
public:
    std::vector<PlainClip> clips;
    // Plays the first clip at every activation.
    bool autoplay = true;

    // Both start from the beginning: the first clip, or the one of that name.
    void Play();
    void PlayClip(const std::string& clipName);
    // Goes back to the clip's first keys.
    void Stop();
    bool IsPlaying() const { return playing_; }

    void Advance(float seconds) override;

private:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Start(const PlainClip& clip);
    void Sample();

    const PlainClip* clip_ = nullptr;
    float time_ = 0;
    bool playing_ = false, hasRest_ = false;
    Vec3 restPosition_{0}, restScale_{1};
};

}  // namespace engine
