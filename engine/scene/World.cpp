/*
 * Runs the game frame by frame: Frame() moves the clocks, swaps in a scene that has finished
 * loading, then takes systems and components through their phases in a fixed order. Components
 * wait in starting_ for their OnStart and are then called from one list per kind of call. Those
 * lists hold handles and are walked by index, because a callback may add to them. Objects queued
 * for destruction are cleared by DestroyDoomed() at a scene change and at the end of the frame.
 */
#include "engine/scene/World.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/scene/Guard.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Template.h"

// The frame, the systems and the scenes. WorldObjects.cpp has the lives of objects.
namespace engine {

World::World(Environment environment)
    : environment_(std::move(environment)),
      random_(environment_.seed),
      resources_(environment_.contentDirectory),
      settings_(environment_.dataDirectory.empty() ? "" : environment_.dataDirectory + "/settings.json"),
      index_(std::make_unique<ObjectIndex>()),
      scheduler_(std::make_unique<Scheduler>(time_)),
      sceneLoader_(std::make_unique<SceneLoader>(resources_)) {}

// Objects go first, while the index, the scheduler and the systems that their callbacks may use
// still exist. The loop repeats because a callback may make new roots.
World::~World() {
    while (!roots_.empty()) {
        for (Object* root : roots_) root->Destroy();
        DestroyDoomed();
    }
    // A system may use those that were made before it.
    while (!systems_.empty()) {
        // Moved out so that the system's destructor runs after its entry has left the list.
        const std::unique_ptr<System> last = std::move(systems_.back().second);
        systems_.pop_back();
    }
}

// A long frame is cut for game time but not for realNow: 0.5 s at scale 1 adds 0.333 to now and
// 0.5 to realNow. At that scale the cut also limits a frame to 17 physics steps.
void World::Frame(float realSeconds) {
    ++time_.frame;
    time_.realDelta = std::min(realSeconds, Time::kLongestFrame);
    time_.delta = time_.realDelta * time_.scale;
    time_.realNow += realSeconds;
    time_.now += time_.delta;

    ActivateLoadedScene();
    input_.BeginFrame();
    RunPhase(System::Phase::Input);
    // Whatever the new scene or the input phase made is started here, ahead of this frame's
    // physics and frame calls. Components made later wait for the next frame.
    StartComponents();
    StepPhysics();
    CallComponents(Component::kFrame);
    scheduler_->Advance();
    RunPhase(System::Phase::Timed);
    RunPhase(System::Phase::Animation);
    CallComponents(Component::kLateFrame);
    RunPhase(System::Phase::FrameEnd);

    // Due times are in game time, so a scale of 0 holds them back. Entries whose object has
    // already gone are dropped too.
    std::erase_if(expiring_, [this](const auto& entry) {
        const auto& [due, object] = entry;
        if (object && due <= time_.now) object->Destroy();
        return !object || due <= time_.now;
    });
    DestroyDoomed();
}

void World::RunPhase(System::Phase phase) {
    // A system made during the phase joins the end of the list and gets this phase as well.
    for (size_t i = 0; i < systems_.size(); ++i) Guard(nullptr, [&] { systems_[i].second->OnPhase(phase); });
}

void World::StartComponents() {
    // What an OnStart makes joins the list, and starts in this frame too.
    for (size_t i = 0; i < starting_.size(); ++i) {
        Component* component = starting_[i];
        // One that is not live is dropped here, and Reconcile() queues it again when it next goes
        // live. It may be queued twice by then, but started_ lets OnStart run once.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        List(*component);
        Guard(component, [&] { component->OnStart(); });
    }
    starting_.clear();
}

// Catches up with game time in whole steps and lends time_ to each of them, so the frame's own
// values are put back at the end. From 1.00, a frame at 1.05 runs steps at 1.02 and 1.04 and
// leaves 0.01 for later; a short frame may run none.
void World::StepPhysics() {
    const double frameTime = time_.now;
    const float frameDelta = time_.delta;
    time_.delta = Time::kPhysicsStep;
    while (physicsTime_ + Time::kPhysicsStep <= frameTime) {
        time_.now = physicsTime_ += Time::kPhysicsStep;
        CallComponents(Component::kPhysicsStep);
        RunPhase(System::Phase::PhysicsStep);
    }
    time_.now = frameTime;
    time_.delta = frameDelta;
}

void World::CallComponents(Component::Call call) {
    // The order must match the values of Component::Call, which index this table.
    static constexpr void (Component::*kMethods[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                        &Component::OnLateFrame};
    // With its bounds sanitizer on, GCC 12 miscompiles a call made straight through an element of the table.
    const auto method = kMethods[call];
    std::vector<Handle<Component>>& list = called_[call];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (component && component->live_) Guard(component, [&] { (component->*method)(); });
    }
    // Components that were switched off leave the list here, not at once. Clearing listed_ along
    // with the entry lets List() add them again later.
    std::erase_if(list, [call](const Handle<Component>& component) {
        if (component) component->listed_[call] = component->live_ && !component->ignores_[call];
        return !component || !component->listed_[call];
    });
}

System* World::FindSystem(std::type_index type) const {
    for (const auto& [key, system] : systems_) {
        if (key == type) return system.get();
    }
    return nullptr;
}

System& World::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    // Get() constructs the system before this call, so the systems its constructor asks for come
    // earlier in the list, and the destructor's backward order relies on that.
    return *systems_.emplace_back(type, std::move(system)).second;
}

std::vector<System*> World::Systems() const {
    std::vector<System*> all;
    for (const auto& entry : systems_) all.push_back(entry.second.get());
    return all;
}

bool World::IsWaiting() const {
    return sceneLoader_->IsReading() ||
           std::ranges::any_of(systems_, [](auto& entry) { return entry.second->IsWaiting(); });
}

void World::OpenUrl(const std::string& url) const {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return Warn("not a web link: " + url);
    if (environment_.openUrl) environment_.openUrl(url);
}

void World::LoadScene(const std::string& name) { sceneLoader_->Begin(name, false); }

std::shared_ptr<SceneLoad> World::LoadSceneInBackground(const std::string& name) {
    return sceneLoader_->Begin(name, true);
}

void World::ActivateLoadedScene() {
    const auto loaded = sceneLoader_->TakeReady();
    if (!loaded) return;
    Guard(nullptr, [&] {
        // The new scene is built first, so that a broken one leaves the old one running.
        const std::vector<Object*> leaving = roots_;
        // `leaving` was copied before this adds new roots, so it holds the old ones alone.
        const std::vector<Object*> arriving = loaded->scene->Build(*this, nullptr);
        for (Object* root : leaving) {
            if (!root->kept_) root->Destroy();
        }
        // The old objects get their OnDestroy before sceneName_ changes and before any new
        // component gets OnCreate.
        DestroyDoomed();
        sceneName_ = loaded->name;

        std::vector<Object*> activated;
        // Every root is marked before the first callback, so an OnCreate in the first root can
        // find objects in the last.
        for (Object* root : arriving) MarkActivity(*root, root->activeSelf_, activated);
        for (Object* object : activated) {
            for (size_t i = 0; i < object->components_.size(); ++i) Reconcile(*object->components_[i]);
        }
        for (size_t i = 0; i < sceneListeners_.size(); ++i) Guard(nullptr, sceneListeners_[i]);
    });
}

Object* World::Find(std::string_view nameOrPathEnd) const { return index_->Find(nameOrPathEnd); }

Object* World::Need(std::string_view nameOrPathEnd) const {
    Object* found = Find(nameOrPathEnd);
    if (!found) throw std::logic_error(fmt::format("no active object \"{}\"", nameOrPathEnd));
    return found;
}

Object* World::FindWithTag(std::string_view tag) const { return index_->FindWithTag(tag); }

std::vector<Component*> World::FindComponents(bool (*isOfType)(Component*)) const {
    std::vector<Component*> found = index_->FindComponents(isOfType);
    // Find<T>() takes the first entry as the oldest, which rests on this order.
    std::ranges::sort(found, {}, [](const Component* component) { return component->id_; });
    return found;
}

}  // namespace engine
