/*
 * Moves an item towards the character by at most attractSpeed units a second, once the two have
 * been closer than attractDistance.
 */
#include "client/Scripts/Stage/Player/ItemLooting.h"

#include "engine/scene/Fields.h"

ENGINE_COMPONENT(ItemLooting, attractSpeed, attractDistance);

void ItemLooting::OnFrame() {
    if (!player) return;
    // Once set, the flag stays, so an item in flight keeps following a character that gets away
    // again.
    isAttracting = isAttracting || DistanceToPlayer() < attractDistance;
    if (isAttracting)
        object().SetPosition(engine::MoveTowards(object().Position(), player->Position(), attractSpeed * DeltaTime()));
}
