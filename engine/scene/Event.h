#pragma once

#include <functional>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

// Something that happens to a widget, with the handlers that a scene bound to it and the listeners that code added.
class Event {
public:
    void Add(std::function<void()> listener);
    void Bind(std::function<void(const Value&)> handler) { bound_.push_back(std::move(handler)); }
    // Removes what code added; what the scene bound stays.
    void ClearListeners() { listeners_.clear(); }

    void Invoke(const Value& value = {}) const;

private:
    std::vector<std::function<void(const Value&)>> bound_, listeners_;
};

}  // namespace engine
