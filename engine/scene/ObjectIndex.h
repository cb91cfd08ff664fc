#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

// The active objects by name and by tag, and their components by type. Where several match, the oldest comes first.
class ObjectIndex {
public:
    void Add(Object& object);
    void Remove(Object& object);
    void Add(Component& component, uint32_t& slot);
    void Remove(Component& component, uint32_t Component::*slot);

    Object* Find(std::string_view pathEnd) const;
    Object* FindWithTag(std::string_view tag) const;
    // `isOfType` is asked about one component of each class.
    std::vector<Component*> FindComponents(bool (*isOfType)(Component*)) const;

private:
    using ByText = std::unordered_map<std::string, std::vector<Object*>>;

    ByText byName_, byTag_;
    std::unordered_map<std::type_index, std::vector<Component*>> byType_;
};

}  // namespace engine
