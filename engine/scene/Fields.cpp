/*
 * Reads the field types that need a lookup or parsing: palette colours, layer sets, event
 * handlers, object handles and prefabs. A handler's text is parsed and its type and method are
 * looked up while content is read, so a wrong name fails at the value that holds it. What stays in
 * the Event is a closure that finds its component when the event comes.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include "engine/core/Palette.h"
#include "engine/scene/Guard.h"

namespace engine {
namespace {

// Binds "[path:]Type.Handler[(arguments)]". The path "any" stands for whichever active object has the component when
// the event comes, which reaches those kept from other scenes.
void BindHandler(const Value& value, Event& event, FieldContext& context) {
    // Searching backwards from '(' keeps dots and colons inside the arguments out of the split:
    // "popup:Shop.Buy(0.5)" gives path popup, type Shop, handler Buy and argument 0.5. Without a
    // colon, npos + 1 wraps to 0, so the type name starts at the first letter.
    const std::string text = value.AsText();
    const size_t open = std::min(text.find('('), text.size());
    const size_t dot = text.rfind('.', open), colon = text.rfind(':', dot);
    if (dot == std::string::npos) value.Fail("expected a handler such as \"Type.Method\"");
    const std::string path = colon == std::string::npos ? "" : text.substr(0, colon);
    const std::string typeName = text.substr(colon + 1, dot - colon - 1);

    const ComponentType* type = ComponentType::Named(typeName);
    const ComponentType::Handler handler = type ? type->FindHandler(text.substr(dot + 1, open - dot - 1)) : nullptr;
    if (!handler) value.Fail(fmt::format("unknown handler \"{}\"", text));

    std::vector<Value> arguments;
    try {
        if (open < text.size()) {
            arguments = Value::ParseJson('[' + text.substr(open + 1, text.size() - open - 2) + ']', text).Items();
            // With a null component the handler only reads its arguments, so a missing one fails
            // here and not when the event comes.
            handler(nullptr, arguments);
        }
    } catch (const ContentError& error) {
        value.Fail(error.what());
    }

    Handle<Component> target;
    if (path != "any") {
        const auto& components = context.Resolve(value, path, type->matches).components();
        target = std::ranges::find_if(components, [&](auto& c) { return type->matches(c.get()); })->get();
    }
    World* anywhere = path == "any" ? &context.world() : nullptr;
    event.Bind([=](const Value& carried) {
        Component* component = target;
        if (anywhere) {
            const std::vector<Component*> found = anywhere->FindComponents(type->matches);
            if (!found.empty()) component = found.front();
        }
        // The handle is null once the component is gone, and the event then does nothing.
        if (!component) return;
        // A handler written without arguments gets the value that the event carried; a method
        // without parameters ignores it.
        Guard(component, [&] { handler(component, arguments.empty() ? std::vector<Value>{carried} : arguments); });
    });
}

}  // namespace

void Decode(const Value& value, Color& field, FieldContext& context) {
    const bool named = value.IsText() && !value.AsText().starts_with('#');
    field = named ? context.world().resources().Load<Palette>("palette")->Find(value) : value.AsColor();
}

void Decode(const Value& value, LayerMask& field, FieldContext&) {
    field = {};
    for (const Value& name : value.IsList() ? value.Items() : std::vector<Value>{value}) {
        // Layers numbered 0 and 2 give bits 5. A name not met before takes the next free number.
        field.bits |= 1u << LayerIndex(name.AsText());
    }
}

// Handlers are added to those the field already holds; a null item binds nothing.
void Decode(const Value& value, Event& field, FieldContext& context) {
    if (!value.IsList()) return BindHandler(value, field, context);
    for (const Value& item : value.Items()) {
        if (!item.IsNull()) BindHandler(item, field, context);
    }
}

void Decode(const Value& value, Handle<Object>& field, FieldContext& context) {
    field = &context.Resolve(value, value.AsText());
}

void Decode(const Value& value, Prefab& field, FieldContext& context) {
    field = Prefab(context.world().resources(), value.AsText());
    // An empty name is allowed, and outside checking a missing template goes unnoticed here.
    if (!context.checking() || !field) return;
    if (!context.world().resources().Exists(ResourceFile("templates", field.name(), ".json"))) {
        value.Fail(fmt::format("unknown template \"{}\"", field.name()));
    }
    context.NoteTemplate(field.name());
}

bool detail::NamesEnumerator(std::string_view written, std::string_view enumerator) {
    const auto plain = [](std::string_view name) {
        std::string letters;
        for (const char c : name) {
            if (c != '-' && c != '_') letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return letters;
    };
    return plain(written) == plain(enumerator);
}

}  // namespace engine
