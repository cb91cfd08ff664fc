#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Resources.h"
#include "engine/render/Blend.h"

namespace engine {

struct Vertex {
    Vec3 position;
    std::array<std::int8_t, 3> normal;
    std::int8_t glow;  // 0 is lit, 127 ignores the light. Kept per vertex so that both kinds share a draw.
    std::array<std::uint8_t, 4> color;
    std::array<std::uint8_t, 4> joints;
    std::array<std::uint8_t, 4> weights;
};

// Triangles that one call can draw.
struct Mesh : Tracked {
    Blend blend = Blend::Opaque;
    bool skinned = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// A bone's placement relative to its parent.
struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

using Pose = std::vector<BonePose>;

// A keyframed movement of a model's bones.
struct ModelClip {
    enum class Property { Position, Rotation, Scale };
    struct Channel {
        int bone;
        Property property;
        bool stepped;
        std::vector<float> times;
        std::vector<Vec4> values;
    };
    struct Event {
        float time;
        std::string call;
    };

    // Overwrites the bones that the clip moves. A time past the end wraps if the clip loops and holds otherwise.
    void Sample(float time, Pose& pose) const;

    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<Channel> channels;
    std::vector<Event> events;
};

// A chain of bones that trails behind an avatar's movement, and the spheres that it slides over.
struct SpringChain {
    struct Link {
        int bone;
        float stiffness;
        float drag;
        float radius;
        Vec3 gravity;
    };
    struct Sphere {
        int bone;
        Vec3 offset;
        float radius;
    };

    std::vector<Link> links;
    std::vector<Sphere> colliders;
};

// A loaded model in the engine's left-handed space. It never changes and is shared by all its renderers.
struct Model {
    struct Bone {
        std::string name;
        int parent;  // Always an earlier bone, or -1.
        BonePose rest;
    };
    struct Joint {
        int bone;
        Mat4 inverseBind;
    };

    // Reads models/<name>.glb.
    static std::shared_ptr<Model> Load(Resources& resources, const std::string& name);

    const ModelClip* FindClip(std::string_view name) const;
    Pose RestPose() const;

    std::vector<std::vector<std::unique_ptr<Mesh>>> levels;  // Levels of detail, finest first; never empty.
    std::vector<Bone> bones;
    std::vector<Joint> joints;
    std::vector<ModelClip> clips;
    std::vector<SpringChain> springs;
    Bounds bounds;  // Of the rest pose.
};

}  // namespace engine
