#pragma once

#include <future>
#include <optional>

#include "engine/scene/World.h"

namespace engine {

// Reads the next scene, at once or on a thread of its own. A later request replaces an earlier one. Scenes are kept
// once read, since the game goes back and forth between the same few.
class SceneLoader {
public:
    struct Loaded {
        std::string name;
        std::shared_ptr<Template> scene;
    };

    explicit SceneLoader(const Resources& resources) : resources_(resources) {}

    std::shared_ptr<SceneLoad> Begin(const std::string& name, bool inBackground);
    bool IsReading() const;
    // The scene to change to now, if there is one.
    std::optional<Loaded> TakeReady();

private:
    using Reading = std::shared_future<std::shared_ptr<Template>>;

    const Resources& resources_;
    std::map<std::string, Reading> scenes_;
    std::string name_;
    std::shared_ptr<SceneLoad> load_;
};

}  // namespace engine
