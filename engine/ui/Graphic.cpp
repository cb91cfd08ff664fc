/*
 * Registers the color field and refuses a graphic whose object has no RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Graphic, color);

void Graphic::Validate(const Value& fields) {
    if (!Get<RectTransform>()) fields.Fail(object().name() + " needs a rect to be drawn in");
}

}  // namespace engine
