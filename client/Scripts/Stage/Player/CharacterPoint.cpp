/*
 * Clears the stage when this collider hits a solid clear zone; CharacterMove does the same for a
 * trigger zone.
 */
#include "client/Scripts/Stage/Player/CharacterPoint.h"

#include "client/Scripts/Stage/Tags.h"
#include "client/Scripts/Stage/gameManager.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(CharacterPoint);

void CharacterPoint::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.other.tag() == Tags::kClearZone) Stage().stageClearAction();
}
