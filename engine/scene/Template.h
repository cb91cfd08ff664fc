#pragma once

#include <unordered_map>

#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

// A scene or a template as data: a tree of objects with their components and field values (docs/content.md). Copies are
// built from it, never from living objects.
class Template {
public:
    // A template has one root. Its name is its path below content/templates/.
    static std::shared_ptr<Template> Load(Resources& resources, const std::string& name);

    // One object, or a scene's list of them. Throws ContentError on an unknown component or field.
    explicit Template(Value source);
    Template(const Template&) = delete;

    // Makes the objects with all their fields set but not yet active, and gives the roots. On ContentError nothing of
    // them stays.
    std::vector<Object*> Build(World& world, Object* parent) const;

    // Throws ContentError on anything that would fail in the game: a value, a reference, a handler, a resource. Gives
    // the names of the templates that its fields name.
    std::vector<std::string> Check(World& world) const;

private:
    friend class FieldContext;

    struct Part {
        const ComponentType* type;
        const Value* source;
        bool enabled = true;
        std::vector<std::pair<ComponentType::FieldSetter, const Value*>> fields;
    };
    struct Node {
        std::string name, tag;
        int layer = 0, parent = -1;
        bool active = true;
        Vec3 position{0}, scale{1};
        Quat rotation = kNoRotation;
        std::vector<Part> parts;
    };

    void ReadNode(const Value& source, int parent);
    static Part ReadPart(const std::string& name, const Value& source);
    std::vector<Object*> Build(World& world, Object* parent, std::vector<std::string>* namedTemplates) const;

    Value source_;
    // Parents before their children.
    std::vector<Node> nodes_;
    // The node that each reference leads to, worked out for the first copy.
    mutable std::unordered_map<const Value*, size_t> targets_;
};

// What a field's value is read against: the copy being built, and the object whose field it is.
class FieldContext {
public:
    World& world() const { return objects_[node_]->world(); }
    // Whether the content builder is checking, in which case resources are loaded at once.
    bool checking() const { return namedTemplates_ != nullptr; }
    void NoteTemplate(std::string name) const { namedTemplates_->push_back(std::move(name)); }

    // The object that `path` names: "." and ".." as usual; otherwise the nearest object whose path ends that way and
    // that `accepts` agrees to, looking first below this object, then below its parent, and so on. An empty path fits
    // any name. Fails at `source` when there is none.
    Object& Resolve(const Value& source, std::string_view path, bool (*accepts)(Component*) = nullptr) const;

private:
    friend class Template;

    FieldContext(const Template& source, const std::vector<Object*>& objects, std::vector<std::string>* namedTemplates)
        : template_(source), objects_(objects), namedTemplates_(namedTemplates) {}

    size_t Search(const Value& source, std::string_view path, bool (*accepts)(Component*)) const;

    const Template& template_;
    const std::vector<Object*>& objects_;
    std::vector<std::string>* namedTemplates_;
    size_t node_ = 0;
};

}  // namespace engine
