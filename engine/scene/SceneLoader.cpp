/*
 * Begin starts or reuses the parsing of a scene, and TakeReady, polled later, hands over the
 * result once it is parsed and activation is allowed. The two share `load_`, the one pending
 * request, which is null when nothing is awaited.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace engine {

std::shared_ptr<SceneLoad> SceneLoader::Begin(const std::string& name, bool inBackground) {
    const std::string file = ResourceFile("scenes", name, ".json");
    if (!resources_.Exists(file)) {
        Warn("no scene \"" + name + "\"");
        return std::make_shared<SceneLoad>(SceneLoad{.done = true});
    }
    if (!scenes_.contains(name)) {
        const auto parse = [file](const std::string& json) {
            return std::make_shared<Template>(Value::ParseJson(json, file));
        };
        // Read runs on the calling thread; only the parsing is handed over. A failed parse is kept
        // as well, as an exception in the future.
        scenes_[name] =
            std::async(inBackground ? std::launch::async : std::launch::deferred, parse, resources_.Read(file));
    }
    // This runs a deferred parse, or waits for a background one begun earlier. Parse errors do not
    // surface here but at get() in TakeReady.
    if (!inBackground) scenes_[name].wait();
    if (load_) load_->done = true;
    name_ = name;
    return load_ = std::make_shared<SceneLoad>();
}

bool SceneLoader::IsReading() const {
    return load_ && scenes_.at(name_).wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

std::optional<SceneLoader::Loaded> SceneLoader::TakeReady() {
    if (!load_ || IsReading()) return std::nullopt;
    load_->progress = 0.9f;
    if (!load_->allowActivation) return std::nullopt;
    *std::exchange(load_, nullptr) = {.progress = 1, .done = true};
    try {
        // The request is already marked done, so whoever waits on it is released even if get()
        // throws.
        return Loaded{name_, scenes_.at(name_).get()};
    } catch (const ContentError& error) {
        Warn(error.what());
        return std::nullopt;
    }
}

}  // namespace engine
