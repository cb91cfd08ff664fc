#pragma once

#include "engine/scene/Component.h"

// Marks the objects of skills.
class SkillObjectControl : public engine::Component {};
