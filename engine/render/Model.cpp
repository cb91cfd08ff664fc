/*
 * Loads models and samples their clips. Load turns a standard exception from the parser into a
 * ContentError that names the file. RestPose supplies one entry for each bone, and Sample
 * overwrites entries by bone index, so its pose must hold every bone that the clip moves.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ModelReader.h"

namespace engine {
namespace {

Vec4 ValueAt(const ModelClip::Channel& channel, float time) {
    const auto& times = channel.times;
    // The first key later than the time, so keys of equal time never divide by zero below. Before
    // the first key and after the last the nearest value holds.
    const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
    if (next == 0) return channel.values.front();
    const Vec4& from = channel.values[next - 1];
    if (next == times.size() || channel.stepped) return from;
    Vec4 to = channel.values[next];
    // A quaternion and its negative are the same turn; flipping takes the shorter way.
    if (channel.property == ModelClip::Property::Rotation && glm::dot(from, to) < 0) to = -to;
    return glm::mix(from, to, (time - times[next - 1]) / (times[next] - times[next - 1]));
}

}  // namespace

void ModelClip::Sample(float time, Pose& pose) const {
    // At duration 2, time 5 samples 1.
    if (loop && duration > 0) time = std::fmod(time, duration);
    for (const Channel& channel : channels) {
        const Vec4 value = ValueAt(channel, time);
        BonePose& bone = pose[channel.bone];
        switch (channel.property) {
            case Property::Position: bone.position = Vec3(value); break;
            case Property::Rotation: bone.rotation = glm::normalize(Quat(value.w, value.x, value.y, value.z)); break;
            case Property::Scale: bone.scale = Vec3(value); break;
        }
    }
}

std::shared_ptr<Model> Model::Load(Resources& resources, const std::string& name) {
    const std::string file = ResourceFile("models", name, ".glb");
    const std::string bytes = resources.Read(file);
    try {
        return std::make_shared<Model>(ReadModel(bytes));
    } catch (const std::exception& error) {
        throw ContentError(file + ": broken model: " + error.what());
    }
}

const ModelClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &ModelClip::name);
    return found == clips.end() ? nullptr : &*found;
}

Pose Model::RestPose() const {
    Pose pose;
    pose.reserve(bones.size());
    for (const Bone& bone : bones) pose.push_back(bone.rest);
    return pose;
}

}  // namespace engine
