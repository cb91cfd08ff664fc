/*
 * The field list is empty because the listener holds no data.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/Fields.h"

namespace engine {

ENGINE_COMPONENT(AudioListener);

}  // namespace engine
