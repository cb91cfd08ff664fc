/*
 * Poses a model's skeleton and adds its meshes and joint matrices to a draw list. SetPose stores
 * the clip moments, and while there are no bone objects the sampling waits until Draw reaches
 * AddJoints. Once bone objects exist, SetPose writes the pose to them at once, and AddJoints reads
 * the skin back from their world matrices. Model bones must be listed with parents before
 * children, since both paths look up a parent already handled.
 */
#include "engine/render/ModelRenderer.h"

#include <glm/matrix.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// How far a clip may carry a model out of its rest box, as a share of the box's diagonal.
constexpr float kPoseMargin = 0.5f;
constexpr Color kContourTint{0.45f, 0.24f, 0.5f, 1};

}  // namespace

ENGINE_COMPONENT(ModelRenderer, model, color, glow, rim, contour, blend, exposeBones, fullDetail);

void ModelRenderer::SetModel(Asset<Model> replacement) {
    // The list is emptied before anything is destroyed, because MakeBoneObjects does nothing while
    // it holds entries.
    for (const ExposedBone& bone : std::exchange(bones_, {})) {
        if (bone.object) bone.object->Destroy();
    }
    current_ = previous_ = {};
    model = std::move(replacement);
    MakeBoneObjects();
}

Bounds ModelRenderer::WorldBounds() const {
    return (model.Get() ? model.Get()->bounds : Bounds{}).Transformed(object().WorldMatrix());
}

void ModelRenderer::SetPose(ClipTime current, ClipTime previous, float weight) {
    current_ = current;
    previous_ = previous;
    weight_ = weight;
    if (bones_.empty()) return;
    const Pose pose = SamplePose();
    for (size_t i = 0; i < bones_.size(); ++i) {
        Object* bone = bones_[i].object;
        // A bone that was bound to another skeleton follows that one.
        if (!bone || bone->parent() != bones_[i].parent) continue;
        bone->SetLocalPosition(pose[i].position);
        bone->SetLocalRotation(pose[i].rotation);
        bone->SetLocalScale(pose[i].scale);
    }
}

// Creates the objects first if that is still due, so exposeBones may be set after creation. The
// index must lie within the model's bones.
Object* ModelRenderer::BoneObject(int index) {
    MakeBoneObjects();
    return bones_.empty() ? nullptr : bones_[index].object.Get();
}

void ModelRenderer::Draw(DrawList& list) {
    const Model* shown = model.Get();
    if (!shown || color.a <= 0) return;
    const Bounds bounds = WorldBounds();
    // A jointed model with a 3 by 4 by 0 box has a diagonal of 5, so the box grows by 2.5 on every
    // side. Rigid models are tested exactly.
    const float margin = shown->joints.empty() ? 0 : Length(bounds.Size()) * kPoseMargin;
    if (!list.view.Sees({bounds.min - margin, bounds.max + margin})) return;
    // The last argument is where this model's joints will start, so AddJoints may only append them
    // after both the body and the shell are added.
    list.AddModel(*shown, object().WorldMatrix(), {color, glow, rim, blend, fullDetail}, list.joints.size());
    if (contour > 0 && color.a >= 1) {
        const Surface shell{kContourTint, 1, 0, Blend::Opaque, false, contour * std::abs(object().WorldScale().x)};
        list.AddModel(*shown, object().WorldMatrix(), shell, list.joints.size());
    }
    if (!shown->joints.empty()) AddJoints(list);
}

void ModelRenderer::MakeBoneObjects() {
    if (!exposeBones || !bones_.empty() || !model.Get()) return;
    for (const Model::Bone& bone : model.Get()->bones) {
        Object* parent = bone.parent < 0 ? &object() : bones_[bone.parent].object.Get();
        bones_.push_back({world().CreateObject(bone.name, parent), parent});
    }
    // A pose set before the objects existed was only stored, so it is applied now.
    SetPose(current_, previous_, weight_);
}

Pose ModelRenderer::SamplePose() const {
    const auto sample = [this](ClipTime moment) {
        // Starting from the rest pose means that a moment without a clip shows the model at rest.
        Pose pose = model.Get()->RestPose();
        if (moment.clip) moment.clip->Sample(moment.time, pose);
        return pose;
    };
    Pose pose = sample(current_);
    if (weight_ >= 1) return pose;
    const Pose from = sample(previous_);
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {Lerp(from[i].position, pose[i].position, weight_),
                   Nlerp(from[i].rotation, pose[i].rotation, weight_), Lerp(from[i].scale, pose[i].scale, weight_)};
    }
    return pose;
}

void ModelRenderer::AddJoints(DrawList& list) const {
    const Model& shown = *model.Get();
    std::vector<Mat4> matrices;
    matrices.reserve(shown.bones.size());
    if (bones_.empty()) {
        for (const BonePose& bone : SamplePose()) {
            // One matrix is pushed per bone, so the count so far is the index of the current bone.
            const int parent = shown.bones[matrices.size()].parent;
            matrices.push_back(parent < 0 ? bone.Matrix() : matrices[parent] * bone.Matrix());
        }
    } else {
        // The list gets the world matrix separately, so it is taken out of the bones here or it
        // would apply twice.
        const Mat4 toModel = glm::inverse(object().WorldMatrix());
        for (const ExposedBone& bone : bones_) {
            matrices.push_back(bone.object ? toModel * bone.object->WorldMatrix() : Mat4(1));
        }
    }
    for (const Model::Joint& joint : shown.joints)
        list.joints.push_back(ToRows(matrices[joint.bone] * joint.inverseBind));
}

}  // namespace engine
