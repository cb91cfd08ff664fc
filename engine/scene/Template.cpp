/*
 * Turns parsed content into a flat list of nodes once, then builds any number of object trees from
 * it. The constructor resolves component names and field setters, so that mistakes in them show
 * before anything is built. Build first makes all objects and components and only then sets
 * fields, so a reference may lead to an object later in the file. References are resolved through
 * FieldContext::Search, and Template keeps the resulting node index for later copies.
 */
#include "engine/scene/Template.h"

#include <fmt/core.h>
#include <limits>

namespace engine {

std::shared_ptr<Template> Template::Load(Resources& resources, const std::string& name) {
    Value source = resources.ReadJson(ResourceFile("templates", name, ".json"));
    if (!source.IsMap()) source.Fail("a template is one object");
    return std::make_shared<Template>(std::move(source));
}

// Parts and fields point into `source_`, so the value is moved into place before it is read and
// must not change afterwards.
Template::Template(Value source) : source_(std::move(source)) {
    if (!source_.IsList()) {
        ReadNode(source_, -1);
        return;
    }
    for (const Value& root : source_.Items()) ReadNode(root, -1);
}

void Template::ReadNode(const Value& source, int parent) {
    Node node{.name = source.At("name").AsText(), .parent = parent};
    // A key that is none of the names below is taken for a component, and components are attached
    // in the order in which they are read.
    for (const auto& [key, value] : source.Members()) {
        if (key == "name" || key == "children") continue;
        if (key == "tag") {
            node.tag = value.AsText();
        } else if (key == "layer") {
            node.layer = LayerIndex(value.AsText());
        } else if (key == "active") {
            node.active = value.AsBool();
        } else if (key == "position") {
            node.position = value.AsVec3();
        } else if (key == "rotation") {
            node.rotation = Euler(value.AsVec3());
        } else if (key == "scale") {
            node.scale = value.AsVec3();
        } else if (key == "rect") {
            // First, so that the object's other components find it in place.
            node.parts.insert(node.parts.begin(), ReadPart("RectTransform", value));
        } else {
            node.parts.push_back(ReadPart(key, value));
        }
    }
    // The node is stored before its children are read, so that they can refer to its index and
    // Build meets parents first. `node` has been moved from by then.
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(std::move(node));
    for (const Value& child : source["children"].Items()) ReadNode(child, index);
}

Template::Part Template::ReadPart(const std::string& name, const Value& source) {
    Part part{ComponentType::Named(name), &source};
    if (!part.type || !part.type->create) source.Fail(fmt::format("unknown component \"{}\"", name));
    for (const auto& [field, value] : source.Members()) {
        if (field == "enabled") {
            part.enabled = value.AsBool();
            continue;
        }
        const ComponentType::FieldSetter setter = part.type->FindField(field);
        if (!setter) value.Fail(fmt::format("{} has no field \"{}\"", name, field));
        // A null leaves the component's own default. The setter is looked up before this, so a
        // misspelt field fails even when its value is null.
        if (!value.IsNull()) part.fields.emplace_back(setter, &value);
    }
    return part;
}

// Without a list of names this is an ordinary build: checking() is false, setters must not call
// NoteTemplate, and Validate is not run.
std::vector<Object*> Template::Build(World& world, Object* parent) const { return Build(world, parent, nullptr); }

std::vector<std::string> Template::Check(World& world) const {
    std::vector<std::string> namedTemplates;
    // Building is the check itself: the objects are made only to see whether it throws, and are
    // destroyed again straight away.
    for (Object* root : Build(world, nullptr, &namedTemplates)) root->Destroy();
    world.DestroyDoomed();
    return namedTemplates;
}

std::vector<Object*> Template::Build(World& world, Object* parent, std::vector<std::string>* namedTemplates) const {
    std::vector<Object*> objects, roots;
    objects.reserve(nodes_.size());
    for (const Node& node : nodes_) {
        // A parent's index is lower than its child's, so objects[node.parent] exists by now.
        Object& object =
            *objects.emplace_back(world.NewObject(node.name, node.parent < 0 ? parent : objects[node.parent]));
        if (node.parent < 0) roots.push_back(&object);
        object.tag_ = node.tag;
        object.layer_ = node.layer;
        object.activeSelf_ = node.active;
        object.localPosition_ = node.position;
        object.localRotation_ = node.rotation;
        object.localScale_ = node.scale;
        for (const Part& part : node.parts) object.Attach(part.type->create()).enabled_ = part.enabled;
    }

    FieldContext context(*this, objects, namedTemplates);
    const auto forEachPart = [&](auto visit) {
        // The context's own `node_` is the loop counter, because setters resolve paths relative to
        // it. Parts and components are paired by index, so the components must stand in the order
        // in which they were attached.
        for (context.node_ = 0; context.node_ < nodes_.size(); ++context.node_) {
            const std::vector<Part>& parts = nodes_[context.node_].parts;
            for (size_t i = 0; i < parts.size(); ++i) visit(parts[i], *objects[context.node_]->components_[i]);
        }
    };
    try {
        forEachPart([&](const Part& part, Component& component) {
            for (const auto& [set, value] : part.fields) set(component, *value, context);
            // This component's fields are all set here, but those of components further on are not
            // yet.
            component.OnFieldsSet();
        });
        // Validation is a pass of its own, so each component is checked when the whole copy has
        // its fields.
        if (namedTemplates)
            forEachPart([](const Part& part, Component& component) { component.Validate(*part.source); });
    } catch (const ContentError&) {
        for (Object* root : roots) {
            root->activeSelf_ = false;
            root->Destroy();
        }
        throw;
    }
    return roots;
}

// The cache is keyed by the address of the source value, so one value must stand for one path and
// one `accepts`. An index serves later copies because every copy has its objects in node order. A
// failed search throws before anything is stored.
Object& FieldContext::Resolve(const Value& source, std::string_view path, bool (*accepts)(Component*)) const {
    auto target = template_.targets_.find(&source);
    if (target == template_.targets_.end())
        target = template_.targets_.emplace(&source, Search(source, path, accepts)).first;
    return *objects_[target->second];
}

size_t FieldContext::Search(const Value& source, std::string_view path, bool (*accepts)(Component*)) const {
    const auto& nodes = template_.nodes_;
    const auto fits = [&](size_t node) {
        return !accepts || std::ranges::any_of(objects_[node]->components(), [&](auto& c) { return accepts(c.get()); });
    };

    int scope = static_cast<int>(node_);
    std::string_view rest = path;
    // Each round drops "../", or a final "..", and moves up one node. From a lamp inside a room,
    // "../Door" gives the room as scope and "Door" as rest. Going above a root gives -1, the whole
    // file.
    for (; rest.starts_with("..") && scope >= 0; rest.remove_prefix(std::min<size_t>(3, rest.size()))) {
        scope = nodes[scope].parent;
    }
    // "." and ".." name the scope itself, so if it does not fit, the search below is skipped and
    // the call fails. An empty path is different: it searches for any object that fits, beginning
    // with this one.
    const bool namesScope = rest == "." || (rest.empty() && !path.empty());
    if (namesScope && scope >= 0 && fits(scope)) return scope;

    // How many steps up from the scope each of its ancestors is; the whole file counts as the last of them.
    std::unordered_map<int, int> stepsUp;
    // For scope 5 with parent 2, whose parent is root 0, this gives 5:0, 2:1, 0:2 and -1:3. Since
    // -1 is included, the climb from any node below ends.
    for (int above = scope, steps = 0; stepsUp.emplace(above, steps++).second && above >= 0;)
        above = nodes[above].parent;

    size_t best = nodes.size();
    std::pair nearest{std::numeric_limits<int>::max(), 0};
    for (size_t node = 0; node < nodes.size() && !namesScope; ++node) {
        if ((!rest.empty() && !objects_[node]->PathEndsWith(rest)) || !fits(node)) continue;
        int above = static_cast<int>(node), stepsDown = 0;
        for (; !stepsUp.contains(above); ++stepsDown) above = nodes[above].parent;
        // Pairs compare steps up first. With that scope, a grandchild of 5 is at (0, 2) and beats
        // a sibling of 5 at (1, 1). On a tie the strict comparison keeps the node that comes first
        // in the file.
        if (const std::pair distance{stepsUp[above], stepsDown}; distance < nearest) {
            nearest = distance;
            best = node;
        }
    }
    if (best == nodes.size()) {
        source.Fail(
            fmt::format("\"{}\" leads to no object{}", source.AsText(), accepts ? " with the right component" : ""));
    }
    return best;
}

}  // namespace engine
