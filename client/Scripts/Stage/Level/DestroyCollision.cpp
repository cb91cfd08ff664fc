/*
 * Registers a component whose collision handling is inherited whole from Destory.
 */
#include "client/Scripts/Stage/Level/DestroyCollision.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(DestroyCollision);
