/*
 * Registers the component with the engine, without any fields.
 */
#include "client/Scripts/Stage/Combat/SkillObjectControl.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(SkillObjectControl);
