/*
 * Keeps the scene tree and the poses of its objects. Changes to activity, parent or components end
 * in World::Reconcile, which brings the world in line with the new state, and destruction is only
 * queued with the world. Local poses are the stored truth; world poses are worked out on demand
 * from the root down and cached until a change marks them stale.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>
#include <boost/core/demangle.hpp>
#include <glm/matrix.hpp>

#include "engine/scene/Guard.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/World.h"

namespace engine {

void Object::SetName(std::string name) {
    // The index holds active objects only, and the object must leave it while it still has its old
    // name.
    if (active_) world_.index_->Remove(*this);
    name_ = std::move(name);
    if (active_) world_.index_->Add(*this);
}

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.Reconcile(*this);
}

void Object::Destroy() {
    // The exchange queues the object once, however often it is destroyed.
    if (!std::exchange(doomed_, true)) world_.doomed_.emplace_back(this);
}

void Object::DestroyAfter(float gameSeconds) { world_.expiring_.emplace_back(world_.time_.now + gameSeconds, this); }

void Object::DestroyChildren() {
    // The last child is queued first. Queuing leaves children_ untouched, so the loop stays valid.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) (*child)->Destroy();
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : world_.roots_; }

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    for (const Object* above = parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error(Path() + " cannot be put below itself");
    }
    // The world pose has to be read while the old parent still applies.
    const WorldPose before = Pose();
    // Siblings() goes by parent_, so the object leaves the old list before the assignment and
    // joins the new one after it.
    std::erase(Siblings(), this);
    parent_ = parent;
    Siblings().push_back(this);
    MarkPoseStale();
    if (keepWorldPose) {
        SetPosition(Vec3{before.matrix[3]});
        SetRotation(before.rotation);
        const Vec3 outer = parent ? parent->WorldScale() : Vec3{1};
        // A world scale of 2 under a parent of 4 becomes a local 0.5. If the parent is flat on an
        // axis, the division is impossible and the local scale stays as it was.
        if (outer.x * outer.y * outer.z != 0) SetLocalScale(before.scale / outer);
    }
    // By index, because a callback may add components and so move the vector's storage.
    for (size_t i = 0; i < components_.size(); ++i) {
        Guard(components_[i].get(), [&] { components_[i]->OnParentChanged(keepWorldPose); });
    }
    world_.Reconcile(*this);
}

int Object::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts positions with this object taken out: in A, B, C, moving A to 1 gives B, A,
    // C. Values out of range go to the nearest end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A child with the right name but without the rest of the path does not end the search,
        // since siblings may share a name.
        if (Object* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Object::Child(std::string_view path) const {
    Object* child = FindChild(path);
    if (!child) throw std::logic_error(fmt::format("{} has no child \"{}\"", Path(), path));
    return child;
}

Object* Object::ChildAt(size_t index) const {
    if (index >= children_.size()) throw std::logic_error(fmt::format("{} has no child number {}", Path(), index));
    return children_[index];
}

Object* Object::FindBelow(std::string_view pathEnd) const {
    // Breadth first, so nearer objects are met before deeper ones. The queue grows during the
    // loop, hence the index.
    std::vector<Object*> queue = children_;
    for (size_t i = 0; i < queue.size(); ++i) {
        Object* next = queue[i];
        if (next->PathEndsWith(pathEnd)) return next;
        queue.insert(queue.end(), next->children_.begin(), next->children_.end());
    }
    return nullptr;
}

bool Object::PathEndsWith(std::string_view pathEnd) const {
    const size_t slash = pathEnd.rfind('/');
    if (slash == std::string_view::npos) return name_ == pathEnd;
    if (name_ != pathEnd.substr(slash + 1)) return false;
    // Whole names are compared from the end, so "b/c" fits a/b/c but "/c" does not, unless b's
    // name is empty. At a root, what remains must be just the leading slash: "/a" fits a root
    // named a.
    return parent_ ? parent_->PathEndsWith(pathEnd.substr(0, slash)) : slash == 0;
}

// Makes no callbacks. Add follows it with Reconcile, which may call OnCreate, and by then object()
// and world() must work.
Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->world_ = &world_;
    component->id_ = ++world_.lastId_;
    return *components_.emplace_back(std::move(component));
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    world_.Reconcile(added);
    return added;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), boost::core::demangle(type.name())));
}

void Object::SetLocalPosition(Vec3 position) {
    // Setting the same value again leaves the cached pose and its stamp alone.
    if (std::exchange(localPosition_, position) != position) MarkPoseStale();
}

void Object::SetLocalRotation(Quat rotation) {
    if (std::exchange(localRotation_, rotation) != rotation) MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkPoseStale();
}

void Object::SetPosition(Vec3 position) {
    // A placement cancels travel not yet taken by physics, which would otherwise be added to it.
    travel_ = Vec3{0};
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::Translate(Vec3 offset) {
    // Saved first because SetPosition clears travel_: with 1 pending, a move by 2 leaves 3.
    const Vec3 travel = travel_ + offset;
    SetPosition(Position() + offset);
    travel_ = travel;
}

void Object::SetRotation(Quat rotation) {
    // Normalising keeps rounding errors from building up in the stored rotation.
    SetLocalRotation(parent_ ? glm::normalize(Inverse(parent_->Rotation()) * rotation) : rotation);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes{WorldMatrix()};
    // An object scaled to nothing holds every point at its origin.
    return glm::determinant(axes) == 0 ? Vec3{0} : glm::inverse(axes) * (world - Position());
}

void Object::UpdatePose() const {
    pose_.matrix = Compose(localPosition_, localRotation_, localScale_);
    pose_.rotation = localRotation_;
    pose_.scale = localScale_;
    if (parent_) {
        // Pose() refreshes a stale parent first, and so on up to the root.
        const WorldPose& outer = parent_->Pose();
        pose_.matrix = outer.matrix * pose_.matrix;
        pose_.rotation = outer.rotation * localRotation_;
        pose_.scale *= outer.scale;
    }
    // Several changes between two readings raise the stamp just once.
    ++pose_.stamp;
    poseStale_ = false;
}

// Everything below a stale object is stale too, since a pose is only worked out after its parent's.
void Object::MarkPoseStale() {
    // Stopping here saves walking the same subtree again for each change made before the next
    // reading.
    if (std::exchange(poseStale_, true)) return;
    for (Object* child : children_) child->MarkPoseStale();
}

}  // namespace engine
