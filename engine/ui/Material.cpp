/*
 * Registers the component without fields; its parameters come through the setters.
 */
#include "engine/ui/Material.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(Material);

}  // namespace engine
