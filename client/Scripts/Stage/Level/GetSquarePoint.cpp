/*
 * Registers a component that has no data or behaviour of its own.
 */
#include "client/Scripts/Stage/Level/GetSquarePoint.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(GetSquarePoint);
