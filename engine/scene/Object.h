#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace engine {

// A node of the scene tree: a name, a pose, children and components. The world owns it.
class Object final : public Tracked {
public:
    World& world() const { return world_; }
    // Rises in the order of creation.
    uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    int layer() const { return layer_; }
    // Colliders take the layer that their object has when they are enabled.
    void SetLayer(int layer) { layer_ = layer; }
    // The names from the root down, joined by slashes.
    std::string Path() const;

    // The object's own switch; and whether it and all above it are switched on.
    bool activeSelf() const { return activeSelf_; }
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // The object goes at the end of the frame, and until then is as it was.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyChildren();
    // Whether it, or an object above it, goes at the end of this frame.
    bool IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }
    // Lets a root object outlive its scene.
    void KeepAcrossScenes() { kept_ = true; }

    Object* parent() const { return parent_; }
    // Copy the list before a loop that adds or moves children.
    const std::vector<Object*>& children() const { return children_; }
    void SetParent(Object* parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // The search among children sees inactive ones too. Child() is for children that must be there: it throws, naming
    // the path, where FindChild() gives null.
    Object* FindChild(std::string_view path) const;
    Object* Child(std::string_view path) const;
    Object* ChildAt(size_t index) const;
    // The nearest object below this one, at any depth, whose path ends like this; or null.
    Object* FindBelow(std::string_view pathEnd) const;
    bool PathEndsWith(std::string_view pathEnd) const;

    // The first component that is a T (which may be an interface), or null. The last three begin with this object and
    // include inactive ones.
    template <class T>
    T* Get() const;
    template <class T>
    T* GetInParents() const;
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    // For a component that must be there: throws where Get() gives null.
    template <class T>
    T& Need() const;
    // On an active object, OnCreate and OnEnable run before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }
    Component& Add(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }

    Vec3 Position() const { return Vec3{WorldMatrix()[3]}; }
    Quat Rotation() const { return Pose().rotation; }
    // The product of the scales from the root down.
    Vec3 WorldScale() const { return Pose().scale; }
    const Mat4& WorldMatrix() const { return Pose().matrix; }
    // Places the object: a rigid body arrives there whatever lies between.
    void SetPosition(Vec3 position);
    // Moves the object by a world offset: a rigid body is stopped by the walls on the way, at the next physics step.
    void Translate(Vec3 offset);
    void SetRotation(Quat rotation);
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3{WorldMatrix() * Vec4{local, 1}}; }
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Differs from its last reading whenever the world pose may have changed.
    uint32_t PoseStamp() const { return Pose().stamp; }
    // For physics: how far Translate has carried the object since the last call.
    Vec3 TakeTravel() { return std::exchange(travel_, Vec3{0}); }

private:
    friend class ObjectIndex;
    friend class Template;
    friend class World;

    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        uint32_t stamp = 0;
    };

    Object(World& world, std::string name, uint64_t id) : world_(world), name_(std::move(name)), id_(id) {}

    const WorldPose& Pose() const {
        if (poseStale_) UpdatePose();
        return pose_;
    }
    void UpdatePose() const;
    void MarkPoseStale();
    std::vector<Object*>& Siblings() const;
    Component& Attach(std::unique_ptr<Component> component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    World& world_;
    std::string name_, tag_;
    uint64_t id_;
    int layer_ = 0;
    uint32_t nameSlot_ = 0, tagSlot_ = 0;
    bool activeSelf_ = true, active_ = false, doomed_ = false, kept_ = false;
    mutable bool poseStale_ = true;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_{0}, localScale_{1}, travel_{0};
    Quat localRotation_ = kNoRotation;
    mutable WorldPose pose_;
};

template <class T>
T* Object::Get() const {
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& Object::Need() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
}

template <class T>
T* Object::GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
}

template <class T>
T* Object::GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
}

template <class T>
std::vector<T*> Object::GetAllInChildren() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    for (const Object* child : children_) {
        for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}

}  // namespace engine
