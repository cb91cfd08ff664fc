/*
 * Keeps a copy of each touch before running its handlers, so last() is current.
 */
#include "engine/ui/PointerEvents.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(PointerEvents, onDown, onDrag, onUp);

void PointerEvents::Relay(const PointerEvent& event, const Event& to) {
    last_ = event;
    to.Invoke();
}

}  // namespace engine
