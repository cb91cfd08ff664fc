/*
 * Reads a controller from JSON and turns the names of states into indices, so that an Animator
 * need not search for them while it runs. Loading takes three passes: all states, then their
 * successors, then the transitions, because the last two may name any state. Unknown keys and
 * names are errors. The order of states and transitions is kept and matters: the first state is
 * the start, and the first allowed transition wins.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {
namespace {

size_t NeedState(const AnimatorController& controller, const Value& name) {
    const auto state = controller.FindState(name.AsText());
    // Fail must not return here, since the empty result is read right after it.
    if (!state) name.Fail("unknown state \"" + name.AsText() + '"');
    return *state;
}

AnimatorController::Transition ReadTransition(const AnimatorController& controller, const Value& source) {
    source.AllowKeys({"from", "to", "when", "trigger", "atEnd", "fade"});
    AnimatorController::Transition transition{.to = NeedState(controller, source.At("to"))};
    const Value& from = source["from"];
    // A single name is treated as a list of one. An empty list leaves the transition open to other
    // states.
    for (const Value& name : from.IsText() ? std::vector{from} : from.Items()) {
        transition.from.push_back(NeedState(controller, name));
    }
    for (const auto& [name, value] : source["when"].Members()) transition.bools.emplace_back(name, value.AsBool());
    if (source.Has("trigger")) transition.trigger = source["trigger"].AsText();
    if (source.Has("atEnd")) transition.atEnd = source["atEnd"].AsBool();
    if (source.Has("fade")) transition.fade = source["fade"].AsFloat();
    return transition;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(Resources& resources, const std::string& name) {
    const Value source = resources.ReadJson(ResourceFile("animators", name, ".json"));
    source.AllowKeys({"states", "transitions"});
    auto controller = std::make_shared<AnimatorController>();
    const auto& states = source["states"].Members();
    if (states.empty()) source.Fail("a controller needs a state");
    for (const auto& [stateName, state] : states) {
        state.AllowKeys({"clip", "speed", "then"});
        // A state without a clip of its own plays the clip that bears the state's name.
        controller->states.push_back({stateName, state.Has("clip") ? state["clip"].AsText() : stateName,
                                      state.Has("speed") ? state["speed"].AsFloat() : 1});
    }
    for (size_t i = 0; i < states.size(); ++i) {
        // The source's states and the controller's share their indices, as the loop above adds one
        // for each.
        if (const Value* then = states[i].second.Find("then"))
            controller->states[i].then = NeedState(*controller, *then);
    }
    for (const Value& transition : source["transitions"].Items()) {
        controller->transitions.push_back(ReadTransition(*controller, transition));
    }
    return controller;
}

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional<size_t>(found - states.begin());
}

}  // namespace engine
