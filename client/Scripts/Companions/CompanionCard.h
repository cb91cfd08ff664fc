#pragma once

#include "engine/scene/Object.h"

// What a god's page and a pet's card have in common.

// Gives the card's equip button the tutorial's anchor for that step.
void AnchorTutorial(const engine::Object& card, int step, engine::Vec2 speechOffset, engine::Vec2 speechPivot);
