/*
 * Holds the table of component types by short name and answers content's questions about their
 * fields and handlers. Lookups try a type's own map and then climb the `base` chain, so a derived
 * entry hides a base entry of the same name.
 */
#include "engine/scene/Registry.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

std::map<std::string, ComponentType, std::less<>>& Types() {
    // Built on the first call, so types can register during static initialisation. Map nodes do
    // not move, so pointers from Named and references from Register outlive later registrations.
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Types().find(name);
    return found == Types().end() ? nullptr : &found->second;
}

ComponentType& ComponentType::Register(std::string_view name) {
    // "game::Door" registers as "Door", so classes that differ only in namespace would share one
    // entry.
    return Types()[std::string(name.substr(name.rfind(':') + 1))];
}

ComponentType::FieldSetter ComponentType::FindField(std::string_view field) const {
    if (const auto found = fields.find(field); found != fields.end()) return found->second;
    return base ? base->FindField(field) : nullptr;
}

ComponentType::Handler ComponentType::FindHandler(std::string_view handler) const {
    if (const auto found = handlers.find(handler); found != handlers.end()) return found->second;
    return base ? base->FindHandler(handler) : nullptr;
}

void SendMessage(Object& object, std::string_view handler) {
    for (const auto& [name, type] : Types()) {
        const auto found = type.handlers.find(handler);
        if (found == type.handlers.end()) continue;
        // The size is read anew each time round, since a handler may attach further components.
        for (size_t i = 0; i < object.components().size(); ++i) {
            Component* component = object.components()[i].get();
            if (!type.matches(component)) continue;
            Guard(component, [&] { found->second(component, {}); });
        }
    }
}

}  // namespace engine
