#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks the object that hears positional sounds.
class AudioListener : public Component {};

}  // namespace engine
