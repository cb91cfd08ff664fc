#pragma once

#include <map>

#include "engine/core/Handle.h"
#include "engine/scene/System.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Component;
class Object;
class World;
struct Touch;

// Turns the frame's touches into the events of Pointer.h, each finger on its own.
class EventSystem : public System {
public:
    explicit EventSystem(World& world) : world_(world) {}

    // The topmost element that takes a touch at this screen point, or null.
    Object* HitTest(Vec2 screenPoint) const;
    // Whether the mouse or the first touch is over such an element.
    bool IsPointerOverInterface() const;

    // The text input that has the keyboard, or null.
    Component* focus() const;
    void SetFocus(Component* input);

    void OnPhase(Phase phase) override;

private:
    struct Press {
        PointerEvent event;
        Handle<Object> pressed, clickable, draggable;
        bool dragging = false;
    };

    void Begin(const Touch& touch);
    void Move(Press& press, Vec2 position);
    void End(Press& press);

    World& world_;
    std::map<int, Press> presses_;
    Handle<Component> focus_;
};

}  // namespace engine
