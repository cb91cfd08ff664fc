/*
 * Describes the light types for reflection and lists the component's fields.
 */
#include "engine/render/Light.h"

#include "engine/scene/Fields.h"

namespace engine {

BOOST_DESCRIBE_ENUM(Light::Type, Directional, Point)
ENGINE_COMPONENT(Light, type, color, intensity, range, castsShadows);

}  // namespace engine
