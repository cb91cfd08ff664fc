#pragma once

#include <map>

#include "tools/content/models/Rig.h"

namespace builder {

// A bone's change from its rest pose.
struct Pose {
    Vec3 move{0};
    Vec3 turn{0};
    Vec3 scale{1};
};

// An animation, sampled at even steps from its start to its end.
struct Clip {
    struct Event {
        float time;
        std::string call;
    };

    std::string name;
    float length = 1;
    bool loops = true;
    std::vector<Event> events;
    std::map<int, std::vector<Pose>> tracks;  // By bone.
};

// The `clips` of a model's source.
std::vector<Clip> ReadClips(const SourceNode& model, const Rig& rig);

}  // namespace builder
