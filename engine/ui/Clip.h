#pragma once

#include "engine/scene/Component.h"

namespace engine {

// What lies below this element, models included, is seen and touched only inside its rectangle.
class Clip : public Component {};

}  // namespace engine
