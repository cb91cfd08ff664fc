#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/scene/Object.h"
#include "engine/scene/System.h"
#include "engine/scene/Time.h"

namespace engine {

class ObjectIndex;
class SceneLoader;
class Scheduler;
class Template;

// A template named by a field.
using Prefab = Asset<Template>;

enum class Platform { Desktop, Android, Ios };

// What the program tells the game about the device. A test can replace all of it.
struct Environment {
    std::string contentDirectory;
    // The persistent data folder. When empty, settings are not stored.
    std::string dataDirectory;
    Platform platform = Platform::Desktop;
    uint64_t seed = 0;
    // The device's calendar clock.
    std::function<std::chrono::system_clock::time_point()> utcNow = std::chrono::system_clock::now;
    // Shows a web page; only http and https links get this far.
    std::function<void(const std::string&)> openUrl;
};

// A scene being read in the background. It stops at a progress of 0.9 until activation is allowed.
struct SceneLoad {
    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

// One running game: its objects, clocks and systems, and the frame that drives them. Main thread only.
class World {
public:
    explicit World(Environment environment);
    ~World();

    // Runs one frame that took this long in real time. Drawing is the caller's next step.
    void Frame(float realSeconds);

    const Environment& environment() const { return environment_; }
    bool IsPhone() const { return environment_.platform != Platform::Desktop; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    Screen& screen() { return screen_; }
    Random& random() { return random_; }
    Resources& resources() { return resources_; }
    Settings& settings() { return settings_; }

    template <class T>
    T& Get() {
        System* system = FindSystem(typeid(T));
        return static_cast<T&>(system ? *system : AddSystem(typeid(T), std::make_unique<T>(*this)));
    }
    // In the order in which they were made.
    std::vector<System*> Systems() const;
    bool IsWaiting() const;

    void OpenUrl(const std::string& url) const;
    void Quit() { quit_ = true; }
    bool HasQuit() const { return quit_; }

    // The scene replaces the current one when the next frame begins. An unknown one is refused with a warning.
    void LoadScene(const std::string& name);
    std::shared_ptr<SceneLoad> LoadSceneInBackground(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // Called after each later scene's OnCreate and OnEnable calls.
    void OnSceneLoaded(std::function<void()> listener) { sceneListeners_.push_back(std::move(listener)); }

    Object* CreateObject(std::string name, Object* parent = nullptr);
    // A copy of the template, named "Name(Clone)"; its OnCreate and OnEnable calls run before this returns. Without a
    // position it has the template's local pose, otherwise this world pose. Throws if there is no such template.
    Object* Instantiate(const Prefab& prefab, Object* parent = nullptr);
    Object* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation = kNoRotation, Object* parent = nullptr);

    // These see active objects only, and give the oldest match or null. Need() throws instead.
    Object* Find(std::string_view nameOrPathEnd) const;
    Object* Need(std::string_view nameOrPathEnd) const;
    Object* FindWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (Component* found : FindComponents([](Component* c) { return dynamic_cast<T*>(c) != nullptr; })) {
            all.push_back(dynamic_cast<T*>(found));
        }
        return all;
    }
    template <class T>
    T* Find() const {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }
    std::vector<Component*> FindComponents(bool (*isOfType)(Component*)) const;

    const std::vector<Object*>& roots() const { return roots_; }
    size_t ObjectCount() const { return objectCount_; }

private:
    friend class Component;
    friend class Object;
    friend class Template;

    System* FindSystem(std::type_index type) const;
    System& AddSystem(std::type_index type, std::unique_ptr<System> system);
    void RunPhase(System::Phase phase);
    void StartComponents();
    void StepPhysics();
    void CallComponents(Component::Call call);
    void ActivateLoadedScene();

    Object* NewObject(std::string name, Object* parent);
    // Bring an object's activity, or a component's calls, into line with its switches.
    void Reconcile(Object& object);
    void Reconcile(Component& component);
    void MarkActivity(Object& object, bool active, std::vector<Object*>& changed);
    void IndexComponent(Component& component);
    void List(Component& component);
    void DestroyDoomed();
    void NotifyDestroyed(Object& object);
    void Delete(Object* object);

    Environment environment_;
    Time time_;
    Input input_;
    Screen screen_;
    Random random_;
    Resources resources_;
    Settings settings_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::unique_ptr<ObjectIndex> index_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<SceneLoader> sceneLoader_;

    std::vector<Object*> roots_;
    std::vector<Handle<Object>> doomed_;
    std::vector<std::pair<double, Handle<Object>>> expiring_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Component>> called_[Component::kCallCount];
    std::vector<std::function<void()>> sceneListeners_;
    std::string sceneName_;
    double physicsTime_ = 0;
    uint64_t lastId_ = 0;
    size_t objectCount_ = 0;
    bool quit_ = false;
};

// For a static instance: makes `self` the instance, kept across scenes, unless there is one already.
template <class T>
bool ClaimInstance(Handle<T>& instance, T* self) {
    if (instance) return false;
    instance = self;
    self->object().KeepAcrossScenes();
    return true;
}

}  // namespace engine
