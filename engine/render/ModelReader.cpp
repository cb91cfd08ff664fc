/*
 * Turns the bytes of a binary glTF file into a Model. ReadModel parses them with tinygltf and
 * hands the result to a Converter, which reads bones, skin, meshes, clips and springs in that
 * order. Bones come first because the later steps name nodes, which boneOfNode_ maps to bones; the
 * skin comes before the meshes because rigid meshes append joints after it. Points, turns and
 * matrices are mirrored in x, from glTF's right-handed space to the engine's left-handed one.
 * Input that fails a check ends in an exception.
 */
#include "engine/render/ModelReader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/matrix.hpp>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// A vertex keeps each joint number in one byte, which reaches 255.
constexpr std::size_t kMaxJoints = 256;
constexpr float kFloatMax = std::numeric_limits<float>::max();

void Require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

Vec3 MirrorPoint(Vec3 point) { return {-point.x, point.y, point.z}; }

// A mirror in x keeps turns about x and reverses those about y and z, so 90 degrees about y become
// -90.
Vec4 MirrorRotation(Vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }

// The mirror is its own inverse: the right factor takes a mirrored point back to the file's space,
// and the left one mirrors the result again.
Mat4 MirrorMatrix(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

std::uint8_t ToByte(float unit) { return static_cast<std::uint8_t>(std::lround(glm::clamp(unit, 0.f, 1.f) * 255)); }

// The renderer works in display colours; glTF holds linear ones.
float ToDisplay(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

// Components that the file leaves out keep those of `value`: an empty rotation stays the identity,
// and the three numbers of a scale leave w at 1.
Vec4 ToVec4(const std::vector<double>& numbers, Vec4 value) {
    for (std::size_t i = 0; i < std::min<std::size_t>(numbers.size(), 4); ++i) value[i] = numbers[i];
    return value;
}

// Gives an empty value for an absent key, and also when `object` is itself no object, so lookups
// can be chained. The static keeps the returned reference valid.
const tinygltf::Value& Member(const tinygltf::Value& object, const char* key) {
    static const tinygltf::Value missing;
    return object.Has(key) ? object.Get(key) : missing;
}

float NumberOr(const tinygltf::Value& value, float fallback) {
    return value.IsNumber() ? static_cast<float>(value.GetNumberAsDouble()) : fallback;
}

bool IsTrue(const tinygltf::Value& value) { return value.IsBool() && value.Get<bool>(); }

// A value of another kind holds an empty array in tinygltf, so loops over an absent list do
// nothing.
const tinygltf::Value::Array& Items(const tinygltf::Value& value) { return value.Get<tinygltf::Value::Array>(); }

Vec3 PointOr(const tinygltf::Value& value, Vec3 point) {
    for (std::size_t i = 0; i < std::min<std::size_t>(Items(value).size(), 3); ++i) {
        point[i] = NumberOr(Items(value)[i], 0);
    }
    return MirrorPoint(point);
}

// Copies the bytes because an array in the file need not be aligned for its type. A normalized
// unsigned byte of 51 gives 51 / 255 = 0.2.
template <class Number>
float Load(const unsigned char* at, bool normalized) {
    Number number;
    std::memcpy(&number, at, sizeof number);
    return normalized ? static_cast<float>(number) / std::numeric_limits<Number>::max() : static_cast<float>(number);
}

float LoadComponent(const tinygltf::Accessor& accessor, const unsigned char* at) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Load<std::int8_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Load<std::int16_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>(at, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(at, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(at, false);
        default: throw std::runtime_error("unknown number type");
    }
}

// Turns the parsed file into a Model. Every index of the file is checked, since models also come from downloads.
class Converter {
public:
    explicit Converter(const tinygltf::Model& file) : file_(file), boneOfNode_(file.nodes.size(), -1) {}

    Model Convert() {
        // tinygltf reports -1 when no default scene is named, which selects scene 0. Nodes outside
        // the scene keep -1 in boneOfNode_.
        for (int node : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) AddBones(node, -1);
        ReadSkin();
        // Inverted bounds let the first vertex replace both corners, and they stay inverted if no
        // vertex of the finest level is read, which the check below refuses.
        model_.bounds.min = Vec3(kFloatMax);
        model_.bounds.max = Vec3(-kFloatMax);
        for (std::size_t node = 0; node < file_.nodes.size(); ++node) {
            if (file_.nodes[node].mesh >= 0 && boneOfNode_[node] >= 0) ReadMesh(node);
        }
        std::erase_if(model_.levels, [](const auto& level) { return level.empty(); });
        Require(!model_.levels.empty() && model_.bounds.min.x <= model_.bounds.max.x, "no mesh");
        for (const auto& animation : file_.animations) ReadClip(animation);
        ReadSprings();
        return std::move(model_);
    }

private:
    // Reads an accessor as `width` floats per item. Surplus components are dropped and missing
    // ones are 1, so a three-part point (2, 3, 4) read at width 4 becomes (2, 3, 4, 1). Empty
    // arrays are refused, which lets ReadClip call back() on the times.
    std::vector<float> Numbers(int index, int width) const {
        // An index of -1, tinygltf's mark for none, becomes huge as an unsigned number and makes
        // at() throw.
        const auto& accessor = file_.accessors.at(index);
        const auto& view = file_.bufferViews.at(accessor.bufferView);
        const auto& data = file_.buffers.at(view.buffer).data;
        const int stride = accessor.ByteStride(view);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int given = tinygltf::GetNumComponentsInType(accessor.type);
        Require(stride > 0 && size > 0 && given > 0 && accessor.count > 0, "empty or untyped array");
        // The single terms are compared first so that a huge offset does not wrap the sum to a
        // small one. The last item needs only its own bytes: 3 items of 12 bytes at stride 16 take
        // 2 * 16 + 12 = 44.
        Require(std::max({view.byteOffset, accessor.byteOffset, accessor.count}) <= data.size() &&
                    view.byteOffset + accessor.byteOffset + (accessor.count - 1) * stride + given * size <= data.size(),
                "array outside its buffer");
        const unsigned char* first = data.data() + view.byteOffset + accessor.byteOffset;
        std::vector<float> numbers(accessor.count * width, 1.f);
        for (std::size_t item = 0; item < accessor.count; ++item) {
            for (int i = 0; i < std::min(given, width); ++i) {
                const float number = LoadComponent(accessor, first + item * stride + i * size);
                Require(std::isfinite(number), "number out of range");
                numbers[item * width + i] = number;
            }
        }
        return numbers;
    }

    std::vector<Vec4> Vectors(int index) const {
        const std::vector<float> numbers = Numbers(index, 4);
        std::vector<Vec4> vectors;
        for (auto at = numbers.begin(); at != numbers.end(); at += 4) vectors.emplace_back(at[0], at[1], at[2], at[3]);
        return vectors;
    }

    std::vector<Vec4> Attribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                                Vec4 fallback) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::vector<Vec4>(count, fallback);
        std::vector<Vec4> values = Vectors(found->second);
        Require(values.size() == count, "attributes of different lengths");
        return values;
    }

    int BoneOf(int node) const {
        Require(boneOfNode_.at(node) >= 0, "bone outside the scene");
        return boneOfNode_[node];
    }

    // Goes depth first and adds a parent before its children, so a parent's number is always
    // smaller and its rest matrix is ready for them.
    void AddBones(int index, int parent) {
        const tinygltf::Node& node = file_.nodes.at(index);
        // Also stops a cycle among the nodes, which would recurse without end.
        Require(boneOfNode_[index] < 0, "node with two parents");
        const Vec4 turn = MirrorRotation(ToVec4(node.rotation, {0, 0, 0, 1}));
        const BonePose rest{MirrorPoint(ToVec4(node.translation, Vec4(0))), Quat(turn.w, turn.x, turn.y, turn.z),
                            Vec3(ToVec4(node.scale, Vec4(1)))};
        const int bone = boneOfNode_[index] = static_cast<int>(model_.bones.size());
        model_.bones.push_back({node.name, parent, rest});
        restMatrices_.push_back(parent < 0 ? rest.Matrix() : restMatrices_[parent] * rest.Matrix());
        for (int child : node.children) AddBones(child, bone);
    }

    // Joints keep the order of the file, because the vertices' joint numbers index model_.joints
    // directly; a second skin would have its own numbering.
    void ReadSkin() {
        if (file_.skins.empty()) return;
        Require(file_.skins.size() == 1, "more than one skin");
        const tinygltf::Skin& skin = file_.skins.front();
        const std::vector<float> numbers = Numbers(skin.inverseBindMatrices, 16);
        Require(numbers.size() == skin.joints.size() * 16, "bind poses do not match the joints");
        for (std::size_t joint = 0; joint < skin.joints.size(); ++joint) {
            Mat4 matrix;
            // Both glTF and glm store columns one after another: number 13 goes to column 3, row
            // 1, the y of the translation.
            for (int i = 0; i < 16; ++i) matrix[i / 4][i % 4] = numbers[joint * 16 + i];
            model_.joints.push_back({BoneOf(skin.joints[joint]), MirrorMatrix(matrix)});
        }
    }

    void ReadMesh(int index) {
        const tinygltf::Node& node = file_.nodes[index];
        const tinygltf::Mesh& mesh = file_.meshes.at(node.mesh);
        const std::size_t level = mesh.name == "LOD1" ? 1 : mesh.name == "LOD2" ? 2 : 0;
        if (model_.levels.size() <= level) model_.levels.resize(level + 1);

        // A mesh without a skin is stored where it rests; in a model that moves it becomes skin of its own node.
        const Mat4 placement = node.skin >= 0 ? Mat4(1) : restMatrices_[BoneOf(index)];
        float ownJoint = 0;
        if (node.skin < 0 && (!file_.skins.empty() || !file_.animations.empty())) {
            ownJoint = static_cast<float>(model_.joints.size());
            // The inverse of the rest placement cancels the node's rest matrix, so the mesh keeps
            // its place at rest and follows its node from there.
            model_.joints.push_back({BoneOf(index), glm::inverse(placement)});
        }
        Require(model_.joints.size() <= kMaxJoints, "too many joints");
        for (const auto& primitive : mesh.primitives) ReadPrimitive(primitive, placement, ownJoint, level);
    }

    // Keeps one mesh for each blend in a level, so primitives that blend alike share their vertex
    // and index lists. The unique_ptr keeps the returned reference valid when the list grows.
    Mesh& MeshFor(const tinygltf::Material& material, std::size_t level) {
        const Blend blend = IsTrue(Member(material.extras, "additive")) ? Blend::Additive
                            : material.alphaMode == "BLEND"             ? Blend::Alpha
                                                                        : Blend::Opaque;
        auto& meshes = model_.levels[level];
        const auto found = std::ranges::find(meshes, blend, &Mesh::blend);
        if (found != meshes.end()) return **found;
        Mesh& mesh = *meshes.emplace_back(std::make_unique<Mesh>());
        mesh.blend = blend;
        mesh.skinned = !model_.joints.empty();
        return mesh;
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, const Mat4& placement, float ownJoint, std::size_t level) {
        const auto material = primitive.material < 0 ? tinygltf::Material() : file_.materials.at(primitive.material);
        const Vec4 base = ToVec4(material.pbrMetallicRoughness.baseColorFactor, Vec4(1));
        const Vec4 emissive = ToVec4(material.emissiveFactor, Vec4(0));
        const float glow =
            material.extensions.contains("KHR_materials_unlit") ? 1 : std::max({emissive.x, emissive.y, emissive.z});

        const auto positions = Vectors(primitive.attributes.at("POSITION"));
        const std::size_t count = positions.size();
        const auto normals = Attribute(primitive, "NORMAL", count, {0, 1, 0, 0});
        const auto colors = Attribute(primitive, "COLOR_0", count, Vec4(1));
        // Without joints of its own, a vertex hangs on ownJoint, and the default weights give that
        // joint full hold.
        const auto joints = Attribute(primitive, "JOINTS_0", count, Vec4(ownJoint));
        const auto weights = Attribute(primitive, "WEIGHTS_0", count, {1, 0, 0, 0});

        Mesh& mesh = MeshFor(material, level);
        // Primitives share the mesh, so their indices, which count from 0, are shifted by the
        // vertices already there.
        const std::size_t firstVertex = mesh.vertices.size();
        for (std::size_t v = 0; v < count; ++v) {
            Vertex& vertex = mesh.vertices.emplace_back();
            vertex.position = placement * Vec4(MirrorPoint(positions[v]), 1);
            const Vec3 normal = placement * Vec4(MirrorPoint(normals[v]), 0);
            const Vec3 packed = normal * (127 / std::max(glm::length(normal), 1e-6f));
            const Vec4 color = colors[v] * base;
            for (int i = 0; i < 3; ++i) vertex.normal[i] = static_cast<std::int8_t>(std::lround(packed[i]));
            // Halving the byte fits it into the signed range: 1 gives 255 / 2 = 127, and 0.5 gives
            // 128 / 2 = 64.
            vertex.glow = static_cast<std::int8_t>(ToByte(glow) / 2);
            // Colours are multiplied while linear and converted after; alpha is no colour and
            // stays linear, or full in an opaque mesh.
            vertex.color = {ToByte(ToDisplay(color.x)), ToByte(ToDisplay(color.y)), ToByte(ToDisplay(color.z)),
                            ToByte(mesh.blend == Blend::Opaque ? 1 : color.w)};
            for (int i = 0; i < 4; ++i) {
                // The lower limit of 1 lets the default joint 0 pass in a model without joints.
                Require(joints[v][i] >= 0 && joints[v][i] < std::max<std::size_t>(model_.joints.size(), 1),
                        "unknown joint");
                vertex.joints[i] = static_cast<std::uint8_t>(joints[v][i]);
                vertex.weights[i] = ToByte(weights[v][i]);
            }
            if (level > 0) continue;
            model_.bounds.min = glm::min(model_.bounds.min, vertex.position);
            model_.bounds.max = glm::max(model_.bounds.max, vertex.position);
        }

        const std::vector<float> indices = Numbers(primitive.indices, 1);
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && indices.size() % 3 == 0, "not triangles");
        const std::size_t firstIndex = mesh.indices.size();
        for (float index : indices) {
            // Checked before the shift, since a larger index could land on another primitive's
            // vertices.
            Require(index >= 0 && index < count, "unknown vertex");
            mesh.indices.push_back(firstVertex + static_cast<std::uint32_t>(index));
        }
        if (material.doubleSided) AddBackFaces(mesh, firstVertex, firstIndex);
    }

    // Adds each triangle a second time for the other side, with negated normals. Walking the
    // indices backwards reverses the winding: 0, 1, 2 of three vertices adds 5, 4, 3. It must run
    // directly after its primitive is read, as it takes everything from firstVertex and firstIndex
    // to the end.
    static void AddBackFaces(Mesh& mesh, std::size_t firstVertex, std::size_t firstIndex) {
        const std::size_t count = mesh.vertices.size() - firstVertex;
        for (std::size_t v = 0; v < count; ++v) {
            Vertex back = mesh.vertices[firstVertex + v];
            for (std::int8_t& axis : back.normal) axis = static_cast<std::int8_t>(-axis);
            mesh.vertices.push_back(back);
        }
        for (std::size_t i = mesh.indices.size(); i > firstIndex; --i) {
            mesh.indices.push_back(mesh.indices[i - 1] + count);
        }
    }

    void ReadClip(const tinygltf::Animation& animation) {
        using Property = ModelClip::Property;
        ModelClip& clip = model_.clips.emplace_back();
        clip.name = animation.name;
        clip.loop = IsTrue(Member(animation.extras, "loop"));
        for (const auto& event : Items(Member(animation.extras, "events"))) {
            clip.events.push_back({NumberOr(Member(event, "time"), 0), Member(event, "call").Get<std::string>()});
        }
        for (const auto& source : animation.channels) {
            const auto& sampler = animation.samplers.at(source.sampler);
            const Property property = source.target_path == "rotation" ? Property::Rotation
                                      : source.target_path == "scale"  ? Property::Scale
                                                                       : Property::Position;
            ModelClip::Channel channel{BoneOf(source.target_node), property, sampler.interpolation == "STEP",
                                       Numbers(sampler.input, 1), Vectors(sampler.output)};
            // ValueAt does a binary search in the times and so needs them sorted. Equal counts
            // also rule out cubic splines, which store three values for each key.
            Require(channel.times.size() == channel.values.size() && std::ranges::is_sorted(channel.times),
                    "keys do not match their times");
            // Scales need no change, as a mirror along an axis does not alter them.
            for (Vec4& value : channel.values) {
                if (property == Property::Rotation) value = MirrorRotation(value);
                if (property == Property::Position) value.x = -value.x;
            }
            clip.duration = std::max(clip.duration, channel.times.back());
            clip.channels.push_back(std::move(channel));
        }
    }

    void ReadSprings() {
        const auto extension = file_.extensions.find("VRMC_springBone");
        if (extension == file_.extensions.end()) return;
        const auto& groups = Items(Member(extension->second, "colliderGroups"));
        const auto& colliders = Items(Member(extension->second, "colliders"));
        const auto boneOf = [this](const tinygltf::Value& item) {
            return BoneOf(Member(item, "node").GetNumberAsInt());
        };
        for (const auto& spring : Items(Member(extension->second, "springs"))) {
            SpringChain& chain = model_.springs.emplace_back();
            for (const auto& joint : Items(Member(spring, "joints"))) {
                // The gravity direction is multiplied by its power, which is 0 by default, so a
                // joint without one has no pull.
                chain.links.push_back(
                    {boneOf(joint), NumberOr(Member(joint, "stiffness"), 1), NumberOr(Member(joint, "dragForce"), 0.5f),
                     NumberOr(Member(joint, "hitRadius"), 0),
                     PointOr(Member(joint, "gravityDir"), {0, -1, 0}) * NumberOr(Member(joint, "gravityPower"), 0)});
            }
            // Groups are flattened into the chain; a collider in two groups is added twice.
            for (const auto& group : Items(Member(spring, "colliderGroups"))) {
                for (const auto& index : Items(Member(groups.at(group.GetNumberAsInt()), "colliders"))) {
                    const auto& collider = colliders.at(index.GetNumberAsInt());
                    // A collider of another shape has no sphere and becomes one of radius 0 at its
                    // bone.
                    const auto& sphere = Member(Member(collider, "shape"), "sphere");
                    chain.colliders.push_back({boneOf(collider), PointOr(Member(sphere, "offset"), Vec3(0)),
                                               NumberOr(Member(sphere, "radius"), 0)});
                }
            }
        }
    }

    // Held by reference, so the parsed file must outlive the converter.
    const tinygltf::Model& file_;
    Model model_;
    std::vector<int> boneOfNode_;
    std::vector<Mat4> restMatrices_;
};

}  // namespace

Model ReadModel(std::string_view bytes) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    tinygltf::TinyGLTF reader;
    if (!reader.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned int>(bytes.size()))) {
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
    return Converter(file).Convert();
}

}  // namespace engine
