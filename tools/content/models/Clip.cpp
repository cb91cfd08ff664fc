/*
 * Samples a model's clips into tracks, each a list of evenly spaced poses for one bone. ReadClip
 * first merges a clip with those it is like, then takes out the settings, so that the members left
 * over are joint patterns with their motions. AddMotion works each motion into each pose, and the
 * moves are scaled to the model's size at the end.
 */
#include "tools/content/models/Clip.h"

#include <fmt/core.h>

#include <charconv>

namespace builder {
namespace {

constexpr float kSamplesPerSecond = 30;
constexpr float kLongestClip = 60;

// One value, or a map from seconds to values with an ease in and out between them.
Vec3 KeyedValue(const SourceNode& keys, float time, Vec3 rest) {
    if (!keys.value().IsMap()) return keys.Vector(rest);
    // Before the first key the value eases from `rest`, as if that stood at second 0. Between keys
    // at 0 and 2, time 0.5 is a quarter of the way, and smoothstep gives about 0.16.
    float lastTime = 0;
    Vec3 last = rest;
    for (const auto& [text, key] : keys.Members()) {
        // Stays negative if the text is no number, and so fails the order test.
        float keyTime = -1;
        std::from_chars(text.data(), text.data() + text.size(), keyTime);
        if (keyTime < lastTime) key.Fail("keys are times in seconds, in rising order");
        if (time < keyTime) return glm::mix(last, key.Vector(), glm::smoothstep(lastTime, keyTime, time));
        lastTime = keyTime;
        last = key.Vector();
    }
    return last;
}

void AddMotion(Pose& pose, const SourceNode& motion, float time, float length, bool left) {
    motion.value().AllowKeys(
        {"move", "turn", "scale", "bob", "hop", "swing", "spin", "pulse", "beats", "lag", "alternate"});
    const float lag = motion["lag"].Number(0) + (left && motion["alternate"].Flag(false) ? 0.5f : 0);
    // Counted in beats: at 0.5 s of a 2 s clip with 2 beats and a lag of 0.25, the phase is 0.25
    // and the wave is at its peak of 1.
    const float phase = time / length * motion["beats"].Number(1) - lag, wave = std::sin(2 * kPi * phase);
    // Mirrors the left side: sideways moves flip, and in a turn the x angle stays while y and z
    // flip.
    const Vec3 side{left ? -1 : 1, 1, 1};
    pose.move += side * (KeyedValue(motion["move"], time, Vec3{0}) + motion["bob"].Vector() * wave +
                         motion["hop"].Vector() * std::abs(std::sin(kPi * phase)));
    pose.turn +=
        side * side.x *
        (KeyedValue(motion["turn"], time, Vec3{0}) + motion["swing"].Vector() * wave + motion["spin"].Vector() * phase);
    pose.scale *= KeyedValue(motion["scale"], time, Vec3{1}) * (1.0f + motion["pulse"].Vector() * wave);
}

// Collects a clip's settings and tracks, after those of the clips that it is `like`.
void Gather(const SourceNode& clips, const SourceNode& clip, std::map<std::string, SourceNode>& members, size_t depth) {
    // A chain without a repeat is never deeper than the number of clips, so going deeper means a
    // loop.
    if (depth > clips.value().Members().size()) clip.Fail("a clip is like itself");
    for (const SourceNode& name : clip["like"].Items()) {
        if (!clips[name.Text()]) name.Fail(fmt::format("unknown clip \"{}\"", name.Text()));
        Gather(clips, clips[name.Text()], members, depth + 1);
    }
    // Comes after the clips it is like, so that its own entry for a joint replaces theirs whole.
    for (const auto& [key, member] : clip.Members()) {
        if (key != "like") members.insert_or_assign(key, member);
    }
}

Clip ReadClip(const SourceNode& model, const std::string& name, const Rig& rig) {
    std::map<std::string, SourceNode> members;
    Gather(model["clips"], model["clips"][name], members, 0);
    Clip clip{.name = name};
    if (const auto length = members.extract("length")) {
        clip.length = length.mapped().Number();
        if (clip.length <= 0 || clip.length > kLongestClip) length.mapped().Fail("a clip lasts up to a minute");
    }
    if (const auto loop = members.extract("loop")) clip.loops = loop.mapped().Flag(true);
    if (const auto events = members.extract("events")) {
        for (const auto& [call, times] : events.mapped().Members()) {
            for (const SourceNode& time : times.Items()) clip.events.push_back({time.Number(), call});
        }
    }

    // A clip of 0.55 s gets 17 steps and 18 poses, the last one at its very end.
    const int steps = static_cast<int>(std::ceil(clip.length * kSamplesPerSecond));
    for (const auto& [pattern, motions] : members) {
        const std::vector<std::string> names = BothSides(pattern);
        for (const std::string& boneName : names) {
            const int bone = rig.Find(boneName);
            if (bone < 0) {
                // A shared clip also serves the models that lack some of its bones.
                if (motions.value().origin().file != model.value().origin().file) continue;
                motions.Fail(fmt::format("unknown joint \"{}\"", boneName));
            }
            std::vector<Pose>& track = clip.tracks[bone];
            // Another pattern may have reached this bone already; its poses are kept and added to.
            track.resize(steps + 1);
            for (const SourceNode& motion : motions.Items()) {
                for (int step = 0; step <= steps; ++step) {
                    AddMotion(track[step], motion, clip.length * step / steps, clip.length, boneName != names[0]);
                }
            }
        }
    }
    for (auto& [bone, track] : clip.tracks) {
        for (Pose& pose : track) pose.move *= model["scale"].Number(1);
    }
    return clip;
}

}  // namespace

std::vector<Clip> ReadClips(const SourceNode& model, const Rig& rig) {
    std::vector<Clip> clips;
    for (const auto& [name, source] : model["clips"].Members()) {
        // Such a clip is not built itself, but others can still be like it.
        if (name.starts_with('_')) continue;
        clips.push_back(ReadClip(model, name, rig));
        if (clips.back().tracks.empty()) source.Fail("the clip moves nothing");
    }
    return clips;
}

}  // namespace builder
