/*
 * Expands sources by recursion: ExpandObject merges the templates that an object uses, through
 * Instance, which calls ExpandObject again for the template's source, and then lays the object's
 * own keys on top. ExpandList does this for lists, with one object per repetition. Parameters are
 * filled in on the way from a scope of names and values. Null, false and the "unnamed" mark steer
 * the merging, so Finish may drop them only once a root is complete. `sources_` and `used_`
 * persist between calls, while `open_` follows the templates being expanded.
 */
#include "tools/content/scenes/Expander.h"

#include <fmt/core.h>

#include "engine/core/Resources.h"

namespace builder {
namespace {

using engine::Value;
using Scope = std::map<std::string, Value, std::less<>>;

bool IsOff(const Value& value) { return value.IsNull() || (value.IsBool() && !value.AsBool()); }

Value At(Value value, const Value& place) {
    value.SetOrigin(place.origin());
    return value;
}

const Value& Parameter(const Value& place, std::string_view name, const Scope& scope) {
    const auto found = scope.find(name);
    if (found == scope.end()) place.Fail(fmt::format("unknown parameter \"{}\"", name));
    return found->second;
}

// A text that is wholly "$size" becomes the parameter's value, with type and origin kept, while
// "$(i)" is spliced into the text around it: "box$(i)" gives "box0" when `i` is 0.
Value SubstituteText(const Value& source, const Scope& scope) {
    std::string text = source.AsText();
    if (text.size() > 1 && text[0] == '$' && text[1] != '(') return Parameter(source, text.substr(1), scope);
    for (size_t open = 0; (open = text.find("$(", open)) != std::string::npos;) {
        const size_t close = text.find(')', open);
        if (close == std::string::npos) source.Fail("\"$(\" is not closed");
        const Value& value = Parameter(source, text.substr(open + 2, close - open - 2), scope);
        if (value.IsNull()) return At({}, source);
        const std::string piece = value.IsText() ? value.AsText() : value.ToJson();
        text.replace(open, close + 1 - open, piece);
        // Goes on behind the inserted piece, so that a "$(" within it is not expanded again.
        open += piece.size();
    }
    return At(std::move(text), source);
}

Value Substitute(const Value& source, const Scope& scope) {
    if (source.IsText()) return SubstituteText(source, scope);
    if (!source.IsList() && !source.IsMap()) return source;
    Value result = At(source.IsList() ? Value::List() : Value::Map(), source);
    if (source.IsList()) {
        for (const Value& item : source.Items()) result.Items().push_back(Substitute(item, scope));
    } else {
        for (const auto& [key, item] : source.Members()) result.Members().emplace_back(key, Substitute(item, scope));
    }
    return result;
}

// One scope for each repetition that `each` asks for.
std::vector<Scope> Repetitions(const Value& source, const Scope& outer) {
    if (!source.Has("each")) return {outer};
    const Value each = Substitute(source["each"], outer);
    // A number repeats that often, a negative one counting as 0, and a list once per item. For 2,
    // `i` is 0 and 1 while `n` is 1 and 2.
    std::vector<Scope> scopes(each.IsNumber() ? std::max(0, each.AsInt()) : each.Items().size(), outer);
    for (int i = 0; i < std::ssize(scopes); ++i) {
        scopes[i]["i"] = At(i, each);
        scopes[i]["n"] = At(i + 1, each);
        if (each.IsNumber()) continue;
        const Value& item = scopes[i]["item"] = each.Items()[i];
        if (!item.IsMap()) continue;
        // Set after `i` and `n`, so fields of the same name replace them.
        for (const auto& [key, value] : item.Members()) scopes[i][key] = value;
    }
    return scopes;
}

// Follows a path such as "arm/hand" downwards, taking the first match at each level. `among`
// limits the search at the top level only.
Value* FindChild(Value& object, std::string_view path, size_t among = SIZE_MAX) {
    if (!object.Has("children")) return nullptr;
    const size_t slash = path.find('/');
    std::vector<Value>& children = object.Find("children")->Items();
    for (size_t i = 0; i < std::min(among, children.size()); ++i) {
        if (children[i]["name"].IsNull() || children[i]["name"].AsText() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? &children[i] : FindChild(children[i], path.substr(slash + 1));
    }
    return nullptr;
}

void Merge(Value& object, Value changes);

void MergeChildren(Value& object, Value children) {
    if (!object.Has("children")) object.Set("children", Value::List());
    // Counted before anything is added, so that two new children of the same name do not merge
    // with each other.
    const size_t inherited = object["children"].Items().size();
    for (Value& child : children.Items()) {
        // A child that is only named after its template is a new one, not a change.
        const bool named = !child["name"].IsNull() && !child.Has("unnamed");
        Value* existing = named ? FindChild(object, child["name"].AsText(), inherited) : nullptr;
        if (existing) {
            // The name may be a path like "arm/hand", which must not rename the child it leads to.
            child.Erase("name");
            Merge(*existing, std::move(child));
        } else {
            object.Find("children")->Items().push_back(std::move(child));
        }
    }
}

// Null leaves an existing value alone, while false replaces it, so that Finish drops it, `active`
// aside. Maps merge one level deep: {size: 3} over {size: 2, color: red} keeps the colour, but a
// map inside a field is replaced whole.
void Merge(Value& object, Value changes) {
    for (auto& [key, change] : changes.Members()) {
        Value* existing = object.Find(key);
        if (key == "children") {
            MergeChildren(object, std::move(change));
        } else if (existing && existing->IsMap() && change.IsMap()) {
            for (auto& [field, value] : change.Members()) {
                if (!value.IsNull()) existing->Set(field, std::move(value));
            }
        } else if (!existing || !change.IsNull()) {
            object.Set(key, std::move(change));
        }
    }
}

// Drops what only served the merging.
void Finish(Value& object) {
    // A path still here is one that MergeChildren found no child for and added as a new object.
    const std::string name = object.At("name").AsText();
    if (name.find('/') != std::string::npos)
        object["name"].Fail(fmt::format("there is no child \"{}\" to change", name));
    std::erase_if(object.Members(), [](const Value::Member& member) {
        const auto& [key, value] = member;
        return key == "unnamed" || (key == "active" ? value.IsNull() : IsOff(value));
    });
    if (Value* children = object.Find("children")) {
        for (Value& child : children->Items()) Finish(child);
    }
}

}  // namespace

Value Expander::ExpandScene(const std::string& path) {
    const Value source = context_.ReadYaml(path);
    Value scene = At(Value::List(ExpandList(source, {})), source);
    for (Value& root : scene.Items()) Finish(root);
    return scene;
}

std::map<std::string, Value> Expander::ExpandTemplate(const std::string& name) {
    // An error thrown during an earlier expansion skips pop_back in Instance. Names left over
    // would make this one report templates as using themselves.
    open_.clear();
    std::map<std::string, Value> family;
    for (const Scope& scope : Repetitions(Source(name), {})) {
        // Only `each` puts names into the scope here: with 3 repetitions "tree" gives "tree0" to
        // "tree2", without `each` just "tree".
        const std::string number = scope.empty() ? "" : scope.at("i").AsText();
        Finish(family[name + number] = Instance(name, {}, scope));
    }
    return family;
}

Value Expander::ExpandSource(const Value& source) {
    open_.clear();
    Value root = ExpandObject(source, {});
    Finish(root);
    return root;
}

bool Expander::HasParameters(const std::string& name) { return Source(name).Has("params"); }

const Value& Expander::Source(const std::string& name) {
    // The elements of a std::map stay in place, so a reference returned here outlasts the loading
    // of further templates, as Instance needs. The right side is evaluated first, so a failed read
    // leaves no empty entry.
    if (!sources_.contains(name)) sources_[name] = context_.ReadYaml(engine::ResourceFile("templates", name, ".yaml"));
    return sources_[name];
}

Value Expander::Instance(const std::string& name, const Value& arguments, Scope scope) {
    const Value& source = Source(name);
    for (const auto& [parameter, fallback] : source["params"].Members()) {
        // Defaults are filled in order and may refer to parameters declared before them. A null
        // argument counts as missing.
        scope[parameter] = arguments[parameter].IsNull() ? Substitute(fallback, scope) : arguments[parameter];
    }
    open_.push_back(name);
    Value root = ExpandObject(source, scope);
    open_.pop_back();
    // Unless its source has a name, a template is called after the last part of its path,
    // "props/tree" becoming "tree", even if a template it uses brought another name.
    if (!source.Has("name") || root["name"].IsNull()) root.Set("name", At(name.substr(name.rfind('/') + 1), source));
    return root;
}

std::vector<Value> Expander::ExpandList(const Value& objects, const Scope& scope) {
    // The list may itself be a parameter.
    const Value given = objects.IsText() ? Substitute(objects, scope) : Value();
    std::vector<Value> expanded;
    for (const Value& source : (objects.IsText() ? given : objects).Items()) {
        for (const Scope& each : Repetitions(source, scope)) {
            // Tested for each repetition, so it may depend on `$i`.
            if (source.Has("if") && IsOff(Substitute(source["if"], each))) continue;
            Value& object = expanded.emplace_back(ExpandObject(source, each));
            if (!source.Has("name")) object.Set("unnamed", true);
        }
    }
    return expanded;
}

Value Expander::ExpandObject(const Value& source, const Scope& scope) {
    Value object = At(Value::Map(), source);
    const Value uses = Substitute(source["use"], scope);
    const Value arguments = Substitute(source["with"], scope);
    // Each template gets all arguments and strikes out those it declares. What remains belongs to
    // none of them and is an error.
    Value unclaimed = arguments;
    for (const Value& use : uses.IsText() ? std::vector{uses} : uses.Items()) {
        if (use.IsNull()) continue;
        const std::string name = use.AsText();
        if (!sources_.contains(name) && !context_.Has(engine::ResourceFile("templates", name, ".yaml"))) {
            use.Fail(fmt::format("unknown template \"{}\"", name));
        }
        if (std::ranges::count(open_, name) > 0) use.Fail(fmt::format("\"{}\" uses itself", name));
        used_.insert(name);
        // Later templates override earlier ones. No scope is passed on, so a template sees its own
        // parameters but not those around its user.
        Merge(object, Instance(name, arguments));
        for (const auto& parameter : Source(name)["params"].Members()) unclaimed.Erase(parameter.first);
    }
    for (const auto& [name, value] : unclaimed.Members())
        source["with"].Fail(fmt::format("unknown parameter \"{}\"", name));

    Value own = Value::Map();
    for (const auto& [key, value] : source.Members()) {
        if (key == "use" || key == "with" || key == "params" || key == "each" || key == "if") continue;
        own.Set(key, key == "children" ? Value::List(ExpandList(value, scope)) : Substitute(value, scope));
    }
    Merge(object, std::move(own));
    return object;
}

}  // namespace builder
