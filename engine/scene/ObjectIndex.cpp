/*
 * Keeps objects findable by name and tag, and components by their exact class, in hash maps of
 * unordered lists. Enter notes an entry's position and Leave fills the gap with the last entry, so
 * removal needs no search but shuffles the list; text lookups therefore compare ids. An object's
 * name and tag must stay the same between Add and Remove, because Remove finds the lists by the
 * current text.
 */
#include "engine/scene/ObjectIndex.h"

namespace engine {
namespace {

// Each entry knows its place in the list, so that leaving costs the same among thousands of namesakes.
template <class T>
void Enter(std::vector<T*>& list, T& entry, uint32_t& slot) {
    slot = static_cast<uint32_t>(list.size());
    list.push_back(&entry);
}

// With [A, B, C] and A leaving, C takes slot 0 and the list becomes [C, B]. If the entry is itself
// the last, both assignments change nothing. The entry must be in the list.
template <class T>
void Leave(std::vector<T*>& list, T& entry, uint32_t T::*slot) {
    list.back()->*slot = entry.*slot;
    list[entry.*slot] = list.back();
    list.pop_back();
}

template <class Lists, class Accepts>
Object* Oldest(const Lists& lists, std::string_view key, Accepts accepts) {
    const auto list = lists.find(std::string(key));
    if (list == lists.end()) return nullptr;
    Object* oldest = nullptr;
    for (Object* object : list->second) {
        // The id test comes first, so that `accepts` is not asked about objects that could not
        // win.
        if ((!oldest || object->id() < oldest->id()) && accepts(*object)) oldest = object;
    }
    return oldest;
}

}  // namespace

void ObjectIndex::Add(Object& object) {
    Enter(byName_[object.name_], object, object.nameSlot_);
    if (!object.tag_.empty()) Enter(byTag_[object.tag_], object, object.tagSlot_);
}

void ObjectIndex::Remove(Object& object) {
    Leave(byName_[object.name_], object, &Object::nameSlot_);
    if (!object.tag_.empty()) Leave(byTag_[object.tag_], object, &Object::tagSlot_);
}

void ObjectIndex::Add(Component& component, uint32_t& slot) { Enter(byType_[typeid(component)], component, slot); }

void ObjectIndex::Remove(Component& component, uint32_t Component::*slot) {
    Leave(byType_[typeid(component)], component, slot);
}

Object* ObjectIndex::Find(std::string_view pathEnd) const {
    // "Hall/Door" is looked up as "Door". Without a slash, rfind gives npos, and npos + 1 wraps to
    // 0, which keeps the whole text.
    const std::string_view name = pathEnd.substr(pathEnd.rfind('/') + 1);
    return Oldest(byName_, name, [&](const Object& object) { return object.PathEndsWith(pathEnd); });
}

Object* ObjectIndex::FindWithTag(std::string_view tag) const {
    return Oldest(byTag_, tag, [](const Object&) { return true; });
}

std::vector<Component*> ObjectIndex::FindComponents(bool (*isOfType)(Component*)) const {
    std::vector<Component*> found;
    for (const auto& [type, list] : byType_) {
        // Lists emptied by Remove stay in the map, hence the test before front().
        if (!list.empty() && isOfType(list.front())) found.insert(found.end(), list.begin(), list.end());
    }
    return found;
}

}  // namespace engine
