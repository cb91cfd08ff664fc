/*
 * Simulates each spring bone as a point, its tail, that follows the next bone in world space. The
 * springs are collected in the first late frame after the component is enabled. In each late frame
 * a bone is put at rest, its tail is moved by inertia, stiffness, gravity and colliders, and the
 * bone is turned towards it. Bones of a chain are handled from the first link on, since each one
 * carries the next.
 */
#include "engine/anim/Avatar.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Avatar);

void Avatar::Validate(const Value& fields) {
    const auto* renderer = Get<ModelRenderer>();
    if (!renderer || !renderer->exposeBones) fields.Fail("an avatar needs a ModelRenderer with exposeBones");
}

void Avatar::OnDisable() {
    for (const Spring& spring : springs_) {
        // Nothing turns the bones from here on, so they would otherwise keep their last swing.
        if (spring.bone) spring.bone->SetLocalRotation(RestRotation(spring));
    }
}

void Avatar::OnLateFrame() {
    if (springs_.empty()) Collect();
    for (Spring& spring : springs_) {
        if (spring.bone && spring.next) Swing(spring, DeltaTime());
    }
}

void Avatar::Collect() {
    ModelRenderer& renderer = object().Need<ModelRenderer>();
    model_ = renderer.model.Shared();
    if (!model_) return;
    for (const SpringChain& chain : model_->springs) {
        // The last link only serves as a tail: a chain of four links gives three springs.
        for (size_t i = 0; i + 1 < chain.links.size(); ++i) {
            Object* next = renderer.BoneObject(chain.links[i + 1].bone);
            if (!next) continue;
            // Both tails start at the same point, so the spring begins without inertia.
            springs_.push_back({&chain, &chain.links[i], renderer.BoneObject(chain.links[i].bone), next,
                                next->Position(), next->Position()});
        }
    }
}

void Avatar::Swing(Spring& spring, float seconds) {
    Object& bone = *spring.bone;
    // The rest direction must be measured without the swing of the last frame, but with the
    // parents' present pose.
    bone.SetLocalRotation(RestRotation(spring));
    const Vec3 head = bone.Position();
    const Vec3 rest = spring.next->Position() - head;
    const auto atBoneLength = [&](Vec3 tail) { return head + Normalized(tail - head) * Length(rest); };

    // In a pause the tail stays where it is.
    if (seconds > 0) {
        const float scale = std::abs(object().WorldScale().x);
        // The last step's movement stands in for velocity. A drag of 1 removes it, and 0 keeps all
        // of it.
        const Vec3 inertia = (spring.tail - spring.lastTail) * (1 - spring.link->drag);
        const Vec3 pull = (Normalized(rest) * spring.link->stiffness + spring.link->gravity) * (scale * seconds);
        Vec3 tail = atBoneLength(spring.tail + inertia + pull);
        for (const SpringChain::Sphere& sphere : spring.chain->colliders) {
            const Object* holder = object().Need<ModelRenderer>().BoneObject(sphere.bone);
            if (!holder) continue;
            const Vec3 center = holder->TransformPoint(sphere.offset);
            const float clearance = (sphere.radius + spring.link->radius) * scale;
            // The tail is pushed out to the sphere's surface and then brought back to the bone's
            // length, so the bone never stretches.
            if (Distance(tail, center) < clearance) tail = atBoneLength(center + Normalized(tail - center) * clearance);
        }
        spring.lastTail = std::exchange(spring.tail, tail);
    }
    bone.SetRotation(FromToRotation(rest, spring.tail - head) * bone.Rotation());
}

}  // namespace engine
