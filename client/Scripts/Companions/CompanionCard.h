#pragma once

#include "engine/scene/Object.h"

// What a god's page and a pet's card have in common.

void RefreshTopBar(int counters);

// Gives the card's equip button the tutorial's anchor for that step.
void AnchorTutorial(const engine::Object& card, int step, engine::Vec2 speechOffset, engine::Vec2 speechPivot);

// Whether one more of the rows may be equipped; a row that already is may always be sent again.
template <class Rows>
bool HasRoomToEquip(const Rows& rows, const typename Rows::value_type& row, int limit) {
    return row.equip || std::ranges::count(rows, true, &Rows::value_type::equip) < limit;
}
