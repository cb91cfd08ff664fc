#pragma once

#include "client/Scripts/Stage/Level/Destory.h"

// The same as Destory: it destroys whatever collides with it.
class DestroyCollision : public Destory {};
