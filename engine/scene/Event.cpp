#include "engine/scene/Event.h"

#include "engine/scene/Guard.h"

namespace engine {

void Event::Add(std::function<void()> listener) {
    listeners_.emplace_back([listener = std::move(listener)](const Value&) { listener(); });
}

void Event::Invoke(const Value& value) const {
    // A copy, because a listener may change the list.
    auto calls = bound_;
    calls.insert(calls.end(), listeners_.begin(), listeners_.end());
    for (const auto& call : calls) Guard(nullptr, [&] { call(value); });
}

}  // namespace engine
