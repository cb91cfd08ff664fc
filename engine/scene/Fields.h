/*
 * Connects components written in C++ with the content that sets them up. The macros describe a
 * class's listed fields and, during static initialisation, enter it in the ComponentType table
 * with closures for creating it, setting each field and calling each handler. A field's closure
 * calls the Decode overload for its type, and the overloads for containers, curves and records
 * call Decode again for what they hold. A value that does not fit is refused through Value::Fail,
 * which ties the error to the place in the content.
 */
#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/preprocessor/cat.hpp>
#include <optional>
#include <tuple>

#include "engine/core/Curve.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

// Makes a component known to scenes. In its source file, in its namespace:
//
//     ENGINE_COMPONENT(PopupClose, waitTime, popup);     // The public fields that a scene may set.
//     ENGINE_HANDLERS(PopupClose, OnClickClose);         // The public methods that a scene may bind.
//     ENGINE_SUBCOMPONENT(BossAI, Boss, attack1Range);   // With the fields and handlers of a listed base class.
//     ENGINE_RECORD(GodObjectPair, GodNo, GodSkill);     // A plain struct that fields hold, written as a map.
//     BOOST_DESCRIBE_ENUM(SoundType, SFX, BGM, UI);      // An enum, written by name; case and hyphens do not count.
//
// A field may be a number, bool, string, vector, Quat (Euler angles), Color, Curve, Gradient, LayerMask, Event, Value,
// Handle to an object or component, Asset (Prefab among them), or a std::vector, array or optional of these. For any
// other type, declare `void Decode(const Value&, Type&, FieldContext&)` beside it.
#define ENGINE_RECORD(Class, ...) BOOST_DESCRIBE_STRUCT(Class, (), (__VA_ARGS__)) static_assert(true)
#define ENGINE_COMPONENT(Class, ...) ENGINE_DETAIL_COMPONENT(Class, nullptr, __VA_ARGS__)
#define ENGINE_SUBCOMPONENT(Class, Base, ...) ENGINE_DETAIL_COMPONENT(Class, #Base, __VA_ARGS__)
// Each method expands to a registration call followed by &&, and the final true closes the chain.
// The chain runs to its end only because RegisterHandler returns true. The line number keeps the
// variable names apart, so two uses in one file need different lines.
#define ENGINE_HANDLERS(Class, ...)                                        \
    [[maybe_unused]] static const bool BOOST_PP_CAT(kHandlers, __LINE__) = \
        (BOOST_DESCRIBE_PP_FOR_EACH(ENGINE_DETAIL_HANDLER, Class, __VA_ARGS__) true)

#define ENGINE_DETAIL_COMPONENT(Class, baseName, ...)                       \
    ENGINE_RECORD(Class, __VA_ARGS__);                                      \
    [[maybe_unused]] static const bool BOOST_PP_CAT(kComponent, __LINE__) = \
        ::engine::detail::Register<Class>(#Class, baseName)
#define ENGINE_DETAIL_HANDLER(Class, method) ::engine::detail::RegisterHandler<Class, &Class::method>(#Class, #method)&&

namespace engine {

inline void Decode(const Value& value, bool& field, FieldContext&) { field = value.AsBool(); }
inline void Decode(const Value& value, int& field, FieldContext&) { field = value.AsInt(); }
inline void Decode(const Value& value, float& field, FieldContext&) { field = value.AsFloat(); }
inline void Decode(const Value& value, std::string& field, FieldContext&) { field = value.AsText(); }
inline void Decode(const Value& value, Vec2& field, FieldContext&) { field = value.AsVec2(); }
inline void Decode(const Value& value, Vec3& field, FieldContext&) { field = value.AsVec3(); }
inline void Decode(const Value& value, Vec4& field, FieldContext&) { field = value.AsVec4(); }
inline void Decode(const Value& value, Quat& field, FieldContext&) { field = Euler(value.AsVec3()); }
inline void Decode(const Value& value, Value& field, FieldContext&) { field = value; }
void Decode(const Value& value, Color& field, FieldContext& context);
void Decode(const Value& value, LayerMask& field, FieldContext& context);
void Decode(const Value& value, Event& field, FieldContext& context);
void Decode(const Value& value, Handle<Object>& field, FieldContext& context);
void Decode(const Value& value, Prefab& field, FieldContext& context);

namespace detail {

bool NamesEnumerator(std::string_view written, std::string_view enumerator);

// True for subclasses of T and, with an interface as T, for its implementers; false for null. It
// is a plain function so that its address can serve as a component type's test.
template <class T>
bool IsA(Component* component) {
    return dynamic_cast<T*>(component) != nullptr;
}

// Without mod_inherited this lists only the fields named for T itself. Those of a base class are
// reached through ComponentType::base.
template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public>;

}  // namespace detail

template <class T>
void Decode(const Value& value, Handle<T>& field, FieldContext& context) {
    // Resolve gets the type test along with the path, so the search can take account of the
    // component that is wanted.
    field = context.Resolve(value, value.AsText(), &detail::IsA<T>).template Get<T>();
}

template <class T>
void Decode(const Value& value, Asset<T>& field, FieldContext& context) {
    field = Asset<T>(context.world().resources(), value.AsText());
    // Loading while checking brings a broken asset to light at the value that names it; otherwise
    // the field just keeps the name.
    if (!context.checking() || !field) return;
    try {
        context.world().resources().Load<T>(field.name());
    } catch (const ContentError& error) {
        value.Fail(error.what());
    }
}

// The inner Decode is looked up by argument type when the template is instantiated. Value and
// FieldContext bring in namespace engine, so overloads further down are found, as are those
// declared beside a type in its own namespace.
template <class T>
void Decode(const Value& value, std::optional<T>& field, FieldContext& context) {
    Decode(value, field.emplace(), context);
}

template <class T>
void Decode(const Value& value, std::vector<T>& field, FieldContext& context) {
    field.clear();
    for (const Value& item : value.Items()) {
        field.emplace_back();
        // A null item keeps its place with a default element: [1, null, 3] read as ints gives 1,
        // 0, 3.
        if (!item.IsNull()) Decode(item, field.back(), context);
    }
}

template <class T, size_t kSize>
void Decode(const Value& value, std::array<T, kSize>& field, FieldContext& context) {
    if (value.Items().size() != kSize) value.Fail("expected a list of " + std::to_string(kSize));
    for (size_t i = 0; i < kSize; ++i) Decode(value.Items()[i], field[i], context);
}

// Takes either a list of [position, value] pairs or one plain value. [[0, 1], [2, 5]] gives two
// keys, while 5 gives a single key at the default position. Only the first item is tested, so a
// vector such as [1, 0, 0] counts as a plain value.
template <class T>
void Decode(const Value& value, Keyed<T>& field, FieldContext& context) {
    field.keys.clear();
    if (!value.IsList() || value.Items().empty() || !value.Items().front().IsList()) {
        return Decode(value, field.keys.emplace_back().second, context);
    }
    for (const Value& key : value.Items()) {
        if (key.Items().size() != 2) key.Fail("expected [position, value]");
        Decode(key.Items()[1], field.keys.emplace_back(key.Items()[0].AsFloat(), T{}).second, context);
    }
}

template <class T>
requires boost::describe::has_describe_enumerators<T>::value void Decode(const Value& value, T& field, FieldContext&) {
    const std::string written = value.AsText();
    bool known = false;
    // The loop has no early exit, so if two enumerators differ only in case, hyphens or
    // underscores, the later one wins.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
        if (!detail::NamesEnumerator(written, enumerator.name)) return;
        field = enumerator.value;
        known = true;
    });
    if (!known) value.Fail("unknown choice \"" + written + '"');
}

// Walks the written members, not the described ones, so a misspelt name fails and a field left out
// keeps the default from its constructor. A member written as null also keeps its default, though
// its name must still be known.
template <class T>
requires boost::describe::has_describe_members<T>::value void Decode(const Value& value, T& record,
                                                                     FieldContext& context) {
    for (const Value::Member& written : value.Members()) {
        bool known = false;
        boost::mp11::mp_for_each<detail::FieldsOf<T>>([&](auto member) {
            if (written.first != member.name) return;
            if (!written.second.IsNull()) Decode(written.second, record.*member.pointer, context);
            known = true;
        });
        if (!known) written.second.Fail("unknown field \"" + written.first + '"');
    }
}

namespace detail {

template <class T>
bool Register(const char* name, const char* baseName) {
    // Handlers and subclasses ask for entries by name too, perhaps from source files initialised
    // earlier, so this relies on Register giving the same entry whoever asks first.
    ComponentType& type = ComponentType::Register(name);
    type.matches = &IsA<T>;
    if (baseName) type.base = &ComponentType::Register(baseName);
    // An abstract class gets no create function, but can still serve as a base and as a type to
    // search for.
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    boost::mp11::mp_for_each<FieldsOf<T>>([&]<class Member>(Member) {
        type.fields[Member::name] = [](Component& component, const Value& value, FieldContext& context) {
            // The cast is unchecked: the caller must pass a component that is a T.
            Decode(value, static_cast<T&>(component).*Member::pointer, context);
        };
    });
    return true;
}

template <class T>
T ReadArgument(const std::vector<Value>& arguments, size_t index) {
    // Only missing arguments are refused; surplus ones are not looked at.
    if (index >= arguments.size()) throw ContentError("a handler is short of arguments");
    const Value& value = arguments[index];
    if constexpr (std::is_same_v<T, bool>) return value.AsBool();
    if constexpr (std::is_same_v<T, int>) return value.AsInt();
    if constexpr (std::is_same_v<T, float>) return value.AsFloat();
    if constexpr (std::is_same_v<T, std::string>) return value.AsText();
}

template <class Method>
struct ArgumentsOf;
template <class Result, class Class, class... Arguments>
struct ArgumentsOf<Result (Class::*)(Arguments...)> {
    // For a method taking (int, const std::string&) this builds a tuple of int and std::string
    // from arguments 0 and 1. Decaying the types makes the tuple own its values. The braces fix
    // the order from left to right, so the first bad argument is the one reported.
    static auto Read([[maybe_unused]] const std::vector<Value>& arguments) {
        return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
            return std::tuple<std::decay_t<Arguments>...>{ReadArgument<std::decay_t<Arguments>>(arguments, kIndex)...};
        }
        (std::index_sequence_for<Arguments...>{});
    }
};
template <class Result, class Class, class... Arguments>
struct ArgumentsOf<Result (Class::*)(Arguments...) const> : ArgumentsOf<Result (Class::*)(Arguments...)> {};

// A handler takes bools, ints, floats and strings. One that returns a Routine is run.
template <class T, auto kMethod>
bool RegisterHandler(const char* typeName, const char* name) {
    ComponentType::Register(typeName).handlers[name] = [](Component* component, const std::vector<Value>& arguments) {
        // Reading comes before the null test because BindHandler passes a null component just to
        // check the arguments.
        const auto values = ArgumentsOf<decltype(kMethod)>::Read(arguments);
        if (!component) return;
        const auto call = [&](const auto&... each) { return (static_cast<T*>(component)->*kMethod)(each...); };
        // The decltype finds the return type without making the call. A coroutine's result has to
        // go through Run, which starts it and ties it to the component.
        if constexpr (std::is_same_v<decltype(std::apply(call, values)), Routine>) {
            component->Run(std::apply(call, values));
        } else {
            std::apply(call, values);
        }
    };
    return true;
}

}  // namespace detail
}  // namespace engine
