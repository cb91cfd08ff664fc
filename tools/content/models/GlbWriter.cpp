// glTF is right-handed and the game is not, so x is mirrored here and mirrored back on loading.

#include <meshoptimizer.h>

#include <nlohmann/json.hpp>

#include "tools/content/models/Humanoid.h"
#include "tools/content/models/Model.h"

namespace builder {
namespace {

using Json = nlohmann::json;

enum ComponentType { kByte = 5121, kShort = 5123, kInt = 5125, kFloat = 5126 };
enum Target { kNoTarget = 0, kVertices = 34962, kIndices = 34963 };

// Values are rounded to these steps so that vertices which differ only by arithmetic are joined.
constexpr float kPositionSteps = 16384;
constexpr float kNormalSteps = 512;

// Vertices are joined by comparing their bytes, so there must be no padding: 24 + 8 + 8 bytes
// leave none. Bone indices must fit in a byte.
struct PackedVertex {
    Vec3 position, normal;
    std::array<uint16_t, 4> color;
    std::array<uint8_t, 4> bones, weights;
};

// Adding zero turns -0 into 0. The two are equal as numbers but differ in their bytes, which would
// keep vertices apart.
Vec3 Mirror(Vec3 vector) { return Vec3{-vector.x, vector.y, vector.z} + 0.0f; }
Json ToJson(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

float ToLinear(float shown) { return shown <= 0.04045f ? shown / 12.92f : std::pow((shown + 0.055f) / 1.055f, 2.4f); }

PackedVertex Pack(const Vertex& vertex, const Rig& rig) {
    PackedVertex packed{Mirror(glm::round(vertex.position * kPositionSteps) / kPositionSteps),
                        Mirror(glm::normalize(glm::round(vertex.normal * kNormalSteps)))};
    const Rig::Weights weights = rig.Weigh(vertex);
    int remaining = 255;
    // Runs backwards so that the first weight takes what the others leave and the sum is exactly
    // 255. Shares of 0.5, 0.25 and 0.25 become 127, 64 and 64, where rounding each would give 256.
    // A slot without weight names bone 0, so that it can't keep vertices apart.
    for (int i = 3; i >= 0; --i) {
        // Rounded to 8 bits first so that nearly equal colors join. Linear values need 16 bits:
        // the darkest step, 1 / 255, becomes 20 of 65535 but would be 0 of 255. Alpha is linear
        // already.
        const float channel = std::round(engine::Clamp01(vertex.color[i]) * 255) / 255;
        packed.color[i] = static_cast<uint16_t>(std::lround((i < 3 ? ToLinear(channel) : channel) * 65535));
        remaining -= packed.weights[i] = i > 0 ? std::lround(weights.shares[i] * 255) : remaining;
        packed.bones[i] = packed.weights[i] > 0 ? weights.bones[i] : 0;
    }
    return packed;
}

// Arrays go into `data_` and their descriptions into `json_`, and `Write` wraps both into one
// file. Entries refer to each other by index, so the lists only grow. A writer serves a single
// `Write`, which starts `json_` anew but not `data_` or `times_`.
class GlbWriter {
public:
    explicit GlbWriter(const Model& model)
        : model_(model), skinned_(model.rig.bones().size() > 1 || !model.clips.empty()) {}

    std::string Write() {
        json_ = {{"asset", {{"version", "2.0"}, {"generator", "lumaglade-content"}}}, {"scene", 0}};
        // The skeleton goes first, because clips, avatar and springs use bone indices as node
        // indices. The byte length below is known only after the last array.
        if (skinned_) AddSkeleton();
        for (size_t level = 0; level < model_.levels.size(); ++level) AddMesh(level);
        for (const Clip& clip : model_.clips) AddClip(clip);
        if (!model_.avatar.empty()) AddAvatar();
        if (!model_.springs.empty()) AddSprings();
        json_["buffers"][0]["byteLength"] = data_.size();

        std::string text = json_.dump();
        // GLB chunks fill whole words, JSON with spaces: 13 bytes become 16. `data_` is already
        // padded by `AddArray`.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const auto word = [](size_t number) {
            return std::string{char(number), char(number >> 8), char(number >> 16), char(number >> 24)};
        };
        // The zero is added as a char because a literal would end before it. The total below also
        // counts the 12 bytes of the file's own header.
        const std::string chunks = word(text.size()) + "JSON" + text + word(data_.size()) + "BIN" + '\0' + data_;
        return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
    }

private:
    size_t Push(const char* list, Json item) {
        json_[list].push_back(std::move(item));
        return json_[list].size() - 1;
    }

    void UseExtension(const std::string& name) {
        Json& used = json_["extensionsUsed"];
        if (std::find(used.begin(), used.end(), name) == used.end()) used.push_back(name);
    }

    // Appends the items' bytes as they lie in memory, so `Item` must match `type` and `component`
    // without gaps. The offset is taken before the append, and padding starts the next array on a
    // multiple of 4: three 16-bit indices take 6 bytes and 2 of padding. `accessor` brings extra
    // fields such as bounds.
    template <class Item>
    size_t AddArray(const std::vector<Item>& items, const char* type, ComponentType component,
                    Target target = kNoTarget, Json accessor = Json::object()) {
        Json view{{"buffer", 0}, {"byteOffset", data_.size()}, {"byteLength", items.size() * sizeof(Item)}};
        if (target != kNoTarget) view["target"] = target;
        data_.append(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item));
        data_.resize((data_.size() + 3) / 4 * 4);
        accessor.update({{"bufferView", Push("bufferViews", view)},
                         {"count", items.size()},
                         {"type", type},
                         {"componentType", component}});
        return Push("accessors", accessor);
    }

    // Rig positions are measured from the model's origin, a node's from its parent. The nodes are
    // given no rest rotation, so a subtraction is enough.
    Vec3 RestPosition(int index) const {
        const Rig::Bone& bone = model_.rig.bones()[index];
        return bone.position - (bone.parent < 0 ? Vec3{0} : model_.rig.bones()[bone.parent].position);
    }

    // The bones are the first nodes, so a bone's index is its node's.
    void AddSkeleton() {
        std::vector<Mat4> inverseBinds;
        Json skin{{"skeleton", 0}};
        // A parent must come before its children, as each child is entered in its parent's
        // existing node. One matrix is added per bone, so their count is the current bone's index.
        for (const Rig::Bone& bone : model_.rig.bones()) {
            const Vec3 rest = RestPosition(static_cast<int>(inverseBinds.size()));
            const size_t node = Push("nodes", {{"name", bone.name}, {"translation", ToJson(Mirror(rest))}});
            (bone.parent < 0 ? json_["scenes"][0]["nodes"] : json_["nodes"][bone.parent]["children"]).push_back(node);
            skin["joints"].push_back(node);
            inverseBinds.push_back(engine::Compose(-Mirror(bone.position), engine::kNoRotation, Vec3{1}));
        }
        skin["inverseBindMatrices"] = AddArray(inverseBinds, "MAT4", kFloat);
        Push("skins", skin);
    }

    void AddMesh(size_t level) {
        std::map<std::pair<bool, bool>, std::vector<PackedVertex>> byMaterial;
        for (const Triangle& triangle : model_.levels[level].triangles) {
            // One see-through corner makes the whole triangle blend. 0.998 is about where alpha,
            // rounded to 8 bits, becomes full.
            const bool clear = std::ranges::any_of(triangle, [](const Vertex& each) { return each.color.a < 0.998f; });
            // Mirroring turns a triangle over, so the last two corners trade places to keep it
            // facing the same way.
            const PackedVertex a = Pack(triangle[0], model_.rig), b = Pack(triangle[2], model_.rig),
                               c = Pack(triangle[1], model_.rig);
            // Rounding can bring two corners of a small triangle together, which leaves nothing to
            // draw.
            if (a.position == b.position || b.position == c.position || c.position == a.position) continue;
            auto& corners = byMaterial[{clear, triangle[0].glows}];
            corners.insert(corners.end(), {a, b, c});
        }
        const std::string name = level == 0 ? "Mesh" : "LOD" + std::to_string(level);
        Json mesh{{"name", name}};
        for (const auto& [material, corners] : byMaterial) {
            Json primitive = Primitive(corners);
            primitive["material"] = Material(material.first, material.second);
            mesh["primitives"].push_back(primitive);
        }
        Json node{{"name", name}, {"mesh", Push("meshes", mesh)}};
        if (skinned_) node["skin"] = 0;
        const size_t index = Push("nodes", node);
        json_["scenes"][0]["nodes"].push_back(index);
    }

    size_t Material(bool clear, bool glows) {
        Json material{{"pbrMetallicRoughness", {{"metallicFactor", 0}}}};
        if (clear) material["alphaMode"] = "BLEND";
        if (glows) {
            material["extensions"]["KHR_materials_unlit"] = Json::object();
            UseExtension("KHR_materials_unlit");
        }
        // Compared as whole objects, so the material must be finished by now. Levels that need the
        // same one share it.
        const Json& known = json_["materials"];
        const auto found = std::find(known.begin(), known.end(), material);
        return found != known.end() ? found - known.begin() : Push("materials", material);
    }

    Json Primitive(const std::vector<PackedVertex>& corners) {
        const size_t count = corners.size();
        std::vector<uint32_t> indices(count);
        // The remap numbers the distinct corners and returns how many there are: two triangles
        // with two vertices in common come as 6 corners and leave as 4 vertices.
        std::vector<PackedVertex> vertices(
            meshopt_generateVertexRemap(indices.data(), nullptr, count, corners.data(), count, sizeof(PackedVertex)));
        for (size_t i = 0; i < count; ++i) vertices[indices[i]] = corners[i];
        meshopt_optimizeVertexCache(indices.data(), indices.data(), count, vertices.size());

        const auto add = [&]<class Field>(Field PackedVertex::*field, const char* type, ComponentType component,
                                          Json more) {
            std::vector<Field> column;
            for (const PackedVertex& vertex : vertices) column.push_back(vertex.*field);
            return AddArray(column, type, component, kVertices, std::move(more));
        };
        // glTF requires the bounds of positions. There is a first vertex because a group is made
        // only when a triangle goes into it.
        Vec3 low = vertices[0].position, high = low;
        for (const PackedVertex& vertex : vertices)
            low = glm::min(low, vertex.position), high = glm::max(high, vertex.position);
        const Json plain = Json::object(), normalized{{"normalized", true}};
        Json attributes{
            {"POSITION", add(&PackedVertex::position, "VEC3", kFloat, {{"min", ToJson(low)}, {"max", ToJson(high)}})},
            {"NORMAL", add(&PackedVertex::normal, "VEC3", kFloat, plain)},
            {"COLOR_0", add(&PackedVertex::color, "VEC4", kShort, normalized)}};
        if (skinned_) {
            attributes["JOINTS_0"] = add(&PackedVertex::bones, "VEC4", kByte, plain);
            attributes["WEIGHTS_0"] = add(&PackedVertex::weights, "VEC4", kByte, normalized);
        }
        // glTF forbids the highest value of an index type, here 65535. The largest count that gets
        // 16 bits, 65534, ends at index 65533.
        const size_t indexArray =
            vertices.size() < UINT16_MAX
                ? AddArray(std::vector<uint16_t>(indices.begin(), indices.end()), "SCALAR", kShort, kIndices)
                : AddArray(indices, "SCALAR", kInt, kIndices);
        return {{"attributes", attributes}, {"indices", indexArray}};
    }

    // Tracks with the same count and length share one array. Five keys over a length of 2 lie at
    // 0, 0.5, 1, 1.5 and 2; dividing first makes the last exactly `length`, as `max` says. The
    // count must be at least 2.
    size_t Times(size_t count, float length) {
        const auto [known, added] = times_.try_emplace({count, length});
        if (added) {
            std::vector<float> times(count);
            for (size_t i = 0; i < count; ++i) times[i] = length * (static_cast<float>(i) / (count - 1));
            known->second = AddArray(times, "SCALAR", kFloat, kNoTarget, {{"min", {0}}, {"max", {length}}});
        }
        return known->second;
    }

    void AddClip(const Clip& clip) {
        Json animation{{"name", clip.name}, {"extras", {{"loop", clip.loops}}}};
        for (const Clip::Event& event : clip.events) {
            animation["extras"]["events"].push_back({{"time", event.time}, {"call", event.call}});
        }
        for (const auto& [bone, track] : clip.tracks) {
            const auto add = [&, bone = bone]<class Key>(const char* path, std::vector<Key> keys, Key rest,
                                                         bool always) {
                // A value that never changes needs only two keys, or none when it is the rest
                // value.
                if (std::ranges::count(keys, keys[0]) == std::ssize(keys)) {
                    if (keys[0] == rest && !always) return;
                    keys.resize(2);
                }
                // The sampler's index is the number of samplers so far, so the channel must be
                // added before its sampler.
                animation["channels"].push_back(
                    {{"sampler", animation["samplers"].size()}, {"target", {{"node", bone}, {"path", path}}}});
                animation["samplers"].push_back(
                    {{"input", Times(keys.size(), clip.length)},
                     {"output", AddArray(keys, Key::length() == 3 ? "VEC3" : "VEC4", kFloat)}});
            };
            std::vector<Vec3> places, scales;
            std::vector<Vec4> turns;
            for (const Pose& pose : track) {
                const Quat turn = engine::Euler(pose.turn);
                places.push_back(Mirror(RestPosition(bone) + pose.move));
                // Mirroring in x keeps the turn about x and reverses those about y and z.
                turns.emplace_back(turn.x, -turn.y, -turn.z, turn.w);
                scales.push_back(pose.scale);
            }
            add("translation", places, Mirror(RestPosition(bone)), false);
            add("scale", scales, Vec3{1}, false);
            // glTF wants at least one channel, so the first track writes its rotation even at rest
            // if nothing else was written. That is why rotation comes last.
            add("rotation", turns, Vec4{0, 0, 0, 1}, !animation.contains("channels"));
        }
        Push("animations", animation);
    }

    void AddAvatar() {
        Json& avatar = json_["extensions"]["VRMC_vrm"];
        avatar["specVersion"] = "1.0";
        avatar["meta"] = {
            {"name", model_.avatar}, {"authors", {"LumaGlade"}}, {"licenseUrl", "https://vrm.dev/licenses/1.0/"}};
        for (const HumanBone& bone : HumanBones()) {
            // A role whose joint the rig lacks is left out, required or not.
            const int node = model_.rig.Find(bone.joint);
            if (node >= 0) avatar["humanoid"]["humanBones"][bone.role]["node"] = node;
        }
        UseExtension("VRMC_vrm");
    }

    void AddSprings() {
        Json& extension = json_["extensions"]["VRMC_springBone"];
        extension["specVersion"] = "1.0";
        for (const Spring& spring : model_.springs) {
            Json joints;
            // Each bone of the chain gets the same settings. The spring is named after its first
            // bone, so it needs at least one.
            for (const int bone : spring.bones) {
                joints.push_back({{"node", bone},
                                  {"stiffness", spring.stiffness},
                                  {"dragForce", spring.drag},
                                  {"gravityPower", spring.gravity}});
            }
            extension["springs"].push_back({{"name", model_.rig.bones()[spring.bones[0]].name}, {"joints", joints}});
        }
        UseExtension("VRMC_springBone");
    }

    const Model& model_;
    const bool skinned_;
    Json json_;
    std::string data_;
    std::map<std::pair<size_t, float>, size_t> times_;
};

}  // namespace

std::string WriteGlb(const Model& model) { return GlbWriter(model).Write(); }

}  // namespace builder
