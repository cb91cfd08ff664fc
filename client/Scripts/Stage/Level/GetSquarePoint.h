#pragma once

#include "engine/scene/Component.h"

// Marks a cube.
class GetSquarePoint : public engine::Component {};
