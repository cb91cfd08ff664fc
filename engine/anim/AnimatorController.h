#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace engine {

// Which of a model's clips an Animator plays when: states, and the ways between them (docs/rendering.md).
struct AnimatorController {
    static constexpr float kDefaultFade = 0.15f;

    struct State {
        std::string name, clip;
        float speed = 1;
        // The state that follows when the clip has played once.
        std::optional<size_t> then;
    };
    struct Transition {
        // From any other state when empty.
        std::vector<size_t> from;
        size_t to = 0;
        std::vector<std::pair<std::string, bool>> bools;
        std::string trigger;
        // Whether it waits until the clip has played once.
        bool atEnd = false;
        float fade = kDefaultFade;
    };

    // Reads animators/<name>.json.
    static std::shared_ptr<AnimatorController> Load(Resources& resources, const std::string& name);

    std::optional<size_t> FindState(std::string_view name) const;

    // The first is where an animator starts.
    std::vector<State> states;
    std::vector<Transition> transitions;
};

}  // namespace engine
