#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Component;
class FieldContext;
class Object;

// What content can say about one class of component. Fields.h fills these in.
struct ComponentType {
    using FieldSetter = void (*)(Component&, const Value&, FieldContext&);
    // With a null component, only checks the arguments.
    using Handler = void (*)(Component*, const std::vector<Value>& arguments);

    // Null for an unknown name.
    static const ComponentType* Named(std::string_view name);
    static ComponentType& Register(std::string_view name);

    // Both include those of the base class, and give null for an unknown name.
    FieldSetter FindField(std::string_view field) const;
    Handler FindHandler(std::string_view handler) const;

    // Null for a class that only serves as a base.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool (*matches)(Component*) = nullptr;
    const ComponentType* base = nullptr;
    std::map<std::string, FieldSetter, std::less<>> fields;
    std::map<std::string, Handler, std::less<>> handlers;
};

// Calls the handler of that name on every component of the object that has one, as an animation event does.
void SendMessage(Object& object, std::string_view handler);

}  // namespace engine
