/*
 * Makes objects, brings their activity into line with their switches, and destroys them. A change
 * of activity takes two passes: MarkActivity() sets the flags and the index for a whole branch,
 * then Reconcile() compares each component's wanted state with its stored flags and makes just the
 * callbacks that differ. Building a copy and waking it are separate steps, so its name and pose
 * are settled before its first callback. DestroyDoomed() works through its queue in stages, so
 * that callbacks finish before anything in the batch is deleted.
 */
#include "engine/scene/Guard.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

// How the world makes, activates and destroys objects.
namespace engine {
namespace {

// Leaves the copy for the caller to reconcile. The first root is taken as the copy, so a template
// needs at least one.
Object* BuildCopy(World& world, const Prefab& prefab, Object* parent) {
    const Template* source = prefab.Get();
    if (!source) throw std::logic_error("no template \"" + prefab.name() + "\" to copy");
    Object* copy = source->Build(world, parent).front();
    copy->SetName(copy->name() + "(Clone)");
    return copy;
}

}  // namespace

Object* World::NewObject(std::string name, Object* parent) {
    // Ids only grow, so a lower one means an older object. The object is owned through its place
    // in the tree until Delete() frees it.
    auto* object = new Object(*this, std::move(name), ++lastId_);
    object->parent_ = parent;
    object->Siblings().push_back(object);
    ++objectCount_;
    return object;
}

Object* World::CreateObject(std::string name, Object* parent) {
    Object* object = NewObject(std::move(name), parent);
    Reconcile(*object);
    return object;
}

Object* World::Instantiate(const Prefab& prefab, Object* parent) {
    Object* copy = BuildCopy(*this, prefab, parent);
    Reconcile(*copy);
    return copy;
}

Object* World::Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Object* parent) {
    Object* copy = BuildCopy(*this, prefab, parent);
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    Reconcile(*copy);
    return copy;
}

// The whole branch changes first and hears of it afterwards, so that the first callback can find the last object.
void World::Reconcile(Object& object) {
    std::vector<Object*> changed;
    MarkActivity(object, object.activeSelf_ && (!object.parent_ || object.parent_->active_), changed);
    for (Object* each : changed) {
        // A callback may add components, so the size is read each time. Reconcile() looks at the
        // state as it is now, which an earlier callback may have changed again.
        for (size_t i = 0; i < each->components_.size(); ++i) Reconcile(*each->components_[i]);
    }
}

void World::MarkActivity(Object& object, bool active, std::vector<Object*>& changed) {
    // Nothing below needs a visit either, since each child's activity follows from its parent's
    // and its own switch.
    if (object.active_ == active) return;
    object.active_ = active;
    active ? index_->Add(object) : index_->Remove(object);
    for (const auto& component : object.components_) {
        IndexComponent(*component);
        if (!active) component->StopRoutines();
    }
    // Added before its children, so parents get their callbacks first.
    changed.push_back(&object);
    for (Object* child : object.children_) MarkActivity(*child, active && child->activeSelf_, changed);
}

void World::IndexComponent(Component& component) {
    const bool active = component.object_->active_;
    // Both MarkActivity() and Reconcile() come through here; indexed_ keeps a component from being
    // added or removed twice.
    if (std::exchange(component.indexed_, active) == active) return;
    active ? index_->Add(component, component.typeSlot_) : index_->Remove(component, &Component::typeSlot_);
}

void World::Reconcile(Component& component) {
    IndexComponent(component);
    const Object& object = *component.object_;
    // OnCreate needs an active object but not an enabled component. Each flag is set before its
    // callback, so a nested Reconcile() does not repeat the call.
    if (object.active_ && !std::exchange(component.created_, true)) Guard(&component, [&] { component.OnCreate(); });

    // Worked out after OnCreate, so a component that switches itself off there gets no OnEnable.
    const bool live = object.active_ && component.enabled_;
    if (std::exchange(component.live_, live) == live) return;
    if (!live) return Guard(&component, [&] { component.OnDisable(); });
    // One that has had its OnStart returns to the call lists directly; a new one waits for
    // StartComponents().
    if (component.started_) {
        List(component);
    } else {
        starting_.emplace_back(&component);
    }
    Guard(&component, [&] { component.OnEnable(); });
}

void World::List(Component& component) {
    for (int call = 0; call < Component::kCallCount; ++call) {
        // A component switched off and on between two walks is still listed, and is not added
        // again.
        if (!component.ignores_[call] && !std::exchange(component.listed_[call], true)) {
            called_[call].emplace_back(&component);
        }
    }
}

void World::DestroyDoomed() {
    while (!doomed_.empty()) {
        // The queue is emptied first, so whatever the callbacks doom goes into another round of
        // the outer loop.
        const std::vector<Handle<Object>> leaving = std::exchange(doomed_, {});
        for (const Handle<Object>& object : leaving) {
            if (object) object->SetActive(false);
        }
        for (const Handle<Object>& object : leaving) {
            if (object) NotifyDestroyed(*object);
        }
        // Routines go before their objects, since their locals may still refer to them.
        scheduler_->Sweep();
        for (const Handle<Object>& object : leaving) {
            // The handle is empty if an ancestor earlier in the batch took this object with it.
            if (!object) continue;
            // A callback above may have woken it again.
            object->SetActive(false);
            // Delete() does not touch the parent's list, so the object has to leave it here.
            std::erase(object->Siblings(), object.Get());
            Delete(object);
        }
    }
    scheduler_->Sweep();
}

void World::NotifyDestroyed(Object& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        // Components that never had OnCreate get no OnDestroy. Clearing the flag also prevents a
        // second call when an object and its parent are both in the batch.
        if (std::exchange(component.created_, false)) Guard(&component, [&] { component.OnDestroy(); });
    }
    for (size_t i = 0; i < object.children_.size(); ++i) NotifyDestroyed(*object.children_[i]);
}

void World::Delete(Object* object) {
    // Children go before their parent, and each lowers the count: an object with two childless
    // children takes off three.
    for (Object* child : std::exchange(object->children_, {})) Delete(child);
    --objectCount_;
    delete object;
}

}  // namespace engine
