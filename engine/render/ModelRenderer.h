#pragma once

#include <vector>

#include "engine/render/Model.h"
#include "engine/render/Visual.h"

namespace engine {

// A moment of a clip.
struct ClipTime {
    const ModelClip* clip = nullptr;
    float time = 0;
};

// Draws a model. Its pose is only a note of clips and times until it is drawn, so models cost next to nothing in a
// frame that is not drawn, or while they are out of sight.
class ModelRenderer : public Visual {
public:
    Asset<Model> model;
    // From 0 to 1: how far it ignores the light.
    float glow = 0;
    // The strength of the rim light.
    float rim = 1;
    // The width of a dark line around it, in the model's own units. It doubles the triangles.
    float contour = 0;
    // Alpha or additive for the whole model. A colour with alpha below 1 implies alpha.
    Blend blend = Blend::Opaque;
    // Gives each bone an object below this one. The skin then follows those objects, wherever they are moved.
    bool exposeBones = false;
    // Never gives way to its simpler meshes, however small it is drawn.
    bool fullDetail = false;

    void SetModel(Asset<Model> replacement);
    // The box around the rest pose; a point without a model.
    Bounds WorldBounds() const;

    // Shows `current`, mixed with `previous` while `weight` is below 1. The clips must be the model's own.
    void SetPose(ClipTime current, ClipTime previous = {}, float weight = 1);
    // The object of the model's bone with that index; null unless the bones are exposed.
    Object* BoneObject(int index);

    void Draw(DrawList& list) override;

private:
    struct ExposedBone {
        Handle<Object> object, parent;
    };

    void OnCreate() override { MakeBoneObjects(); }
    void MakeBoneObjects();
    Pose SamplePose() const;
    void AddJoints(DrawList& list) const;

    ClipTime current_, previous_;
    float weight_ = 1;
    std::vector<ExposedBone> bones_;
};

}  // namespace engine
