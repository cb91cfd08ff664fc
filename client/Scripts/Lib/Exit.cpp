/*
 * Quits the game when the base class's wait is over.
 */
#include "client/Scripts/Lib/Exit.h"

#include "engine/scene/Fields.h"

ENGINE_SUBCOMPONENT(Exit, DelayedButton);

void Exit::Act() { world().Quit(); }
