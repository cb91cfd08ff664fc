/*
 * Destroys the other object of a collision if it carries either sugar tag, and leaves other tags
 * alone.
 */
#include "client/Scripts/Stage/Level/DestroyCubeOutside.h"

#include "client/Scripts/Stage/Tags.h"
#include "engine/scene/Fields.h"

ENGINE_COMPONENT(DestroyCubeOutside);

void DestroyCubeOutside::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.other.tag() == Tags::kSugar || collision.other.tag() == Tags::kSugarGold) collision.other.Destroy();
}
